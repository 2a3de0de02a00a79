/*
 * Takes an optional --baza SERVER[/PORT]:CALE pair out of argv and turns it into this run's
 * connection, with the credentials read from the environment.
 */
#include "app/ArgumentBaza.h"

#include "common/EMerovat.h"
#include "datastore/ConexiuneSalvata.h"

#include <QByteArray>

std::optional<TConexiune> ScoateArgumentBaza(int& argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--baza") != 0)
            continue;
        // A following argument that itself starts with -- counts as missing, so "--baza --pdf" is
        // rejected.
        if (i + 1 >= argc || QByteArray(argv[i + 1]).startsWith("--"))
            throw EMerovat(QStringLiteral("Dupa --baza lipseste baza de date: --baza SERVER[/PORT]:CALE."));
        TConexiune conexiune = TConexiune::DinArgument(QString::fromLocal8Bit(argv[i + 1]));
        conexiune.utilizator = qEnvironmentVariable("ISC_USER");
        conexiune.parola = qEnvironmentVariable("ISC_PASSWORD");
        if (conexiune.utilizator.isEmpty())
            throw EMerovat(QStringLiteral("Pentru --baza, dati utilizatorul serverului Firebird in variabila ISC_USER "
                                          "si parola lui in ISC_PASSWORD."));
        // Shifts everything after the pair two places to the left, including argv[argc], so the
        // terminating null moves too. Only the first --baza is taken out.
        for (int j = i; j + 2 <= argc; ++j)
            argv[j] = argv[j + 2];
        argc -= 2;
        return conexiune;
    }
    return std::nullopt;
}

TConexiune ConexiuneaRularii(const std::optional<TConexiune>& dinLinieDeComanda)
{
    return dinLinieDeComanda ? *dinLinieDeComanda : ConexiuneSalvata::Citeste();
}
