#pragma once

#include "datastore/Conexiune.h"

#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

// A Firebird server of the test's own (Debian's firebird3.0-server binary),
// listening on 127.0.0.1 only, on a free port, from a temporary folder holding
// its configuration, a security database of its own made here with a SYSDBA
// password, its lock files and its databases. Runs as the user running the
// tests; stopped when the object goes.
class TServerFirebird {
public:
    static constexpr const char* Utilizator = "SYSDBA";
    static constexpr const char* Parola = "fb-test-7Qx";

    TServerFirebird();   // starts it; throws EMerovat when it cannot
    ~TServerFirebird();
    TServerFirebird(const TServerFirebird&) = delete;
    TServerFirebird& operator=(const TServerFirebird&) = delete;

    void Porneste();
    void Opreste();
    int Port() const { return port_; }

    // A new database on the server, copied from the built blank database
    // (nume.fdb in the server's folder); the connection to it as SYSDBA.
    TConexiune BazaNoua(const QString& nume) const;
    // The same database under another user name or password.
    TConexiune Conexiune(const QString& nume) const;
    QString CaleBaza(const QString& nume) const;
    // Its security database: a database, but not one of this program.
    QString CaleSecuritate() const;

private:
    QTemporaryDir dosar_;
    QString radacina_;
    int port_ = 0;
    pid_t pid_ = -1;
};
