#pragma once

#include <QString>
#include <vector>

class TDm;

// A record of an entity table with the text that names it.
struct TDenumire {
    int id;
    QString text;
};

// Every record of an entity table, in the order the database returns them,
// named by the profile's template for generic lists. Walks the table on Q5 in
// a read-only transaction of its own (or inside an active Tr).
std::vector<TDenumire> DenumesteInregistrarile(TDm& dm, const QString& tabel);
