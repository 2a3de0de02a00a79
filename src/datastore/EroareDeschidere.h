#pragma once

#include <firebird/Interface.h>

#include <QString>

struct TConexiune;

// Why the engine could not open a database file, read from its error codes.
enum class TCauzaDeschidere {
    Drepturi,              // this account may not read or write the file or reach it
    DosarBlocari,          // the engine's lock folder cannot be used
    DeschisaDeAltProgram,  // another process's engine holds the file
    AltaVersiune,          // made by another version of the engine
    Deteriorata,           // not a database, cut short or with damaged pages
    ServerNeatins,         // no Firebird server answers at that name and port
    Autentificare,         // the server refused the user name or password
    Inexistenta,           // the server has no database at that path or alias
    Alta,
};

TCauzaDeschidere CauzaDeschidere(const Firebird::IStatus* status);

// A failed opening: its cause and the engine's own text.
struct TEsecDeschidere {
    TCauzaDeschidere cauza;
    QString textMotor;
};

// What the user is told, in Romanian, about a database at cale that did not open;
// detalii is the engine's own text, kept for support.
QString MesajDeschidere(TCauzaDeschidere cauza, const QString& cale, const QString& detalii);

// The same for a database on a Firebird server.
QString MesajDeschidereServer(TCauzaDeschidere cauza, const TConexiune& conexiune, const QString& detalii);
