#pragma once

#include <QString>

// Where the program's database is: the file on this computer (the embedded
// engine, the default) or a database of a Firebird server on the school's
// network, named by its path or alias on the server.
struct TConexiune {
    static constexpr int PortImplicit = 3050;

    bool server = false;
    QString gazda;              // server name or address
    int port = PortImplicit;
    QString cale;               // path or alias on the server
    QString utilizator;
    QString parola;

    // "gazda/port:cale", the form the client library attaches to.
    QString SirConectare() const;
    // "gazda/port:service_mgr": the server's services (backup and restore).
    QString SirServicii() const;
    // How the database is named to the user: "cale" pe serverul gazda:port.
    QString Descriere() const;

    // Reads "SERVER[/PORT]:CALE" as given after --baza; throws EMerovat with a
    // Romanian message when it is not of that form.
    static TConexiune DinArgument(const QString& text);

    bool operator==(const TConexiune&) const = default;
};
