#pragma once

#include <QString>
#include <functional>

// The engine's own backup and restore (the gbak format) through the Firebird
// services API of the embedded engine: no server and no external program. The
// database may stay open in this process while it is copied.
namespace ServiciuGbak {

// Receives each line the service reports while it works.
using Linie = std::function<void(const QString&)>;

// Writes a backup of the database at baza to the file fisier (replaced if it exists).
// Throws EMerovat with the engine's text when the service fails.
void Salveaza(const QString& baza, const QString& fisier, const Linie& linie);

// Makes a new database file baza from the backup fisier; baza must not exist.
// Throws EMerovat with the engine's text when the service fails.
void Restaureaza(const QString& fisier, const QString& baza, const Linie& linie);

}
