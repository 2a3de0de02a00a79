#pragma once

#include <QString>
#include <optional>

// What keeps this account (the program's effective user) from a file or a
// folder, asked of the system itself so that the user can be told exactly which
// file or folder to ask the administrator about.
struct TPiedicaAcces {
    enum Fel {
        Trecere,         // a folder on the way cannot be entered
        Citire,          // the file or folder cannot be read
        Scriere,         // the file or folder cannot be written
        DiscDoarCitire,  // the disk it is on is mounted read-only
    };
    Fel fel;
    QString cale;  // the folder on the way or the target itself
};

// The first obstacle on the way to cale (reading it, and writing it when
// scriere), or nothing when the account may do that or cale does not exist.
std::optional<TPiedicaAcces> PiedicaAcces(const QString& cale, bool scriere);

// The name of the account the program runs under.
QString ContulCurent();

// The obstacle told in Romanian, with what to ask the administrator for.
QString MesajPiedica(const TPiedicaAcces& piedica, bool scriere);
