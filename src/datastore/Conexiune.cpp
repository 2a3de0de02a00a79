/*
 * Builds the strings that name a server database and parses the --baza argument into a TConexiune,
 * throwing EMerovat with the argument and the reason when it does not fit.
 */
#include "datastore/Conexiune.h"

#include "common/EMerovat.h"

QString TConexiune::SirConectare() const
{
    // Host A, port 3050 and path B give "A/3050:B".
    return QStringLiteral("%1/%2:%3").arg(gazda).arg(port).arg(cale);
}

QString TConexiune::SirServicii() const
{
    return QStringLiteral("%1/%2:service_mgr").arg(gazda).arg(port);
}

QString TConexiune::Descriere() const
{
    // arg(cale, gazda) fills %1 and %2 in a single pass, so a "%" inside the path is not taken for
    // a marker.
    return QStringLiteral("\"%1\" pe serverul %2:%3").arg(cale, gazda).arg(port);
}

TConexiune TConexiune::DinArgument(const QString& text)
{
    const auto gresit = [&text](const QString& motiv) {
        return EMerovat(QStringLiteral("--baza \"%1\" nu numeste o baza de date de pe un server: %2 Scrieti "
                                       "--baza SERVER[/PORT]:CALE, de exemplu --baza secretariat:merovat sau "
                                       "--baza 192.168.1.10/3050:/var/lib/firebird/3.0/data/merovat.fdb.")
                            .arg(text, motiv));
    };
    // The first ':' splits server from path, so a path with colons of its own stays whole:
    // "A/3051:C:/x.fdb" gives host A, port 3051, path "C:/x.fdb".
    const qsizetype douaPuncte = text.indexOf(QLatin1Char(':'));
    if (douaPuncte < 0)
        throw gresit(QStringLiteral("lipseste \":\" dintre server si cale."));
    TConexiune c;
    c.server = true;
    const QString server = text.left(douaPuncte);
    c.cale = text.mid(douaPuncte + 1);
    // Without a '/', the whole server part is the host and port keeps PortImplicit.
    c.gazda = server.section(QLatin1Char('/'), 0, 0);
    if (server.contains(QLatin1Char('/'))) {
        bool ok = false;
        // Everything after the first '/' is taken, so "A/30/5" reads "30/5", fails toInt and is
        // refused.
        c.port = server.section(QLatin1Char('/'), 1).toInt(&ok);
        if (!ok || c.port < 1 || c.port > 65535)
            throw gresit(QStringLiteral("portul trebuie sa fie un numar intre 1 si 65535."));
    }
    if (c.gazda.trimmed().isEmpty())
        throw gresit(QStringLiteral("lipseste numele sau adresa serverului."));
    if (c.cale.trimmed().isEmpty())
        throw gresit(QStringLiteral("lipseste calea sau numele (alias) bazei de date."));
    return c;
}
