#pragma once

#include "datastore/ServiciuGbak.h"

#include <QDateTime>
#include <QString>
#include <functional>

struct TConexiune;

// Backups of this program's database that are checked before they are trusted:
// a backup counts only once it has been read back into a database that opens
// and holds the program's tables.
namespace CopieSiguranta {

// "Merovat-AAAA-LL-ZZ-hhmm.fbk" for the moment cand.
QString NumeImplicit(const QDateTime& cand);

// Writes a backup of the database baza to fisier and checks it by restoring it
// into a temporary database. The file appears under its name only once checked;
// until then it is written beside it with ".partial" added, and removed on failure.
// Throws EMerovat with a Romanian message; an existing fisier is replaced only on success.
void Salveaza(const QString& baza, const QString& fisier, const ServiciuGbak::Linie& linie);
// The same for the database of a Firebird server: the server makes the backup,
// this computer keeps it and checks it.
void Salveaza(const TConexiune& server, const QString& fisier, const ServiciuGbak::Linie& linie);

// Restores the backup fisier into the new database file baza and checks that it
// opens and holds this program's tables. On failure baza is removed and EMerovat
// says, in Romanian, what is wrong with the file.
void RestaureazaVerificat(const QString& fisier, const QString& baza, ServiciuGbak::Indecsi indecsi,
                          const ServiciuGbak::Linie& linie);

}
