#pragma once

#include <QString>
#include <functional>

struct TConexiune;

// The engine's own backup and restore (the gbak format) through the Firebird
// services API: of the embedded engine (no server and no external program), or
// of a Firebird server for a backup of a database it serves. The
// database may stay open in this process while it is copied.
namespace ServiciuGbak {

// Receives each line the service reports while it works.
using Linie = std::function<void(const QString&)>;

// Writes a backup of the database at baza to the file fisier (replaced if it exists).
// Throws EMerovat with the engine's text when the service fails.
void Salveaza(const QString& baza, const QString& fisier, const Linie& linie);

// Writes into the file fisier of this computer a backup of the database of a
// Firebird server, made by the server's own backup service and sent through
// the network. Throws EMerovat when the service fails or the file cannot be written.
void SalveazaDePeServer(const TConexiune& server, const QString& fisier);

// How much of the database a restore builds.
enum class Indecsi {
    Construiti, // a database to work on
    Inactivi,   // only to prove that every row reads back: the indexes are left inactive, which saves most of the time
};

// Makes a new database file baza from the backup fisier; baza must not exist.
// Throws EMerovat with the engine's text when the service fails.
void Restaureaza(const QString& fisier, const QString& baza, Indecsi indecsi, const Linie& linie);

}
