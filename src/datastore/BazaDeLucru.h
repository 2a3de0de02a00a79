#pragma once

#include <QString>

struct TConexiune;

class TDm;

// Makes the working database at caleLucru from the blank one. The copy is made
// under a temporary name and must open as this program's database before it
// takes the working name: a damaged blank database is named as such, and
// never becomes a working database that would be blamed on every later start.
void CreeazaDinBlank(TDm& dm, const QString& caleBlank, const QString& caleLucru);

// Opens the database at cale in dm.Db and makes sure it is this program's:
// a database of another program is closed again with nothing written to it.
void DeschideBazaProgramului(TDm& dm, const QString& cale);

// Closes dm.Db; a failure to detach (a lost connection, which the engine frees
// itself) is not reported, the cause that brought the caller here matters more.
void InchideFaraErori(TDm& dm);

// Opens the database of a Firebird server that conexiune names in dm.Db and
// makes sure it is this program's, as DeschideBazaProgramului does for a file.
void DeschideBazaServer(TDm& dm, const TConexiune& conexiune);
