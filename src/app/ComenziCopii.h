#pragma once

#include <QString>

class QWidget;
class TDm;

// The menu commands "Copie de siguranta…" and "Restaureaza…". Each shows its
// progress window and ends with a message saying what happened.
namespace ComenziCopii {

// Asks for the file (in the folder remembered from the last copy) and writes a
// checked backup of the working database there.
void CopieDeSiguranta(TDm& dm, QWidget* parinte);
// Writes a checked backup of the working database to fisier; true on success.
bool SalveazaIn(TDm& dm, const QString& fisier, QWidget* parinte);

// Asks for a backup file (starting in the folder of the automatic copies),
// asks for confirmation and restores it; true when the database was replaced.
bool Restaureaza(TDm& dm, QWidget* parinte);
// Restores the backup fisier over the working database; true on success.
bool RestaureazaDin(TDm& dm, const QString& fisier, QWidget* parinte);

}
