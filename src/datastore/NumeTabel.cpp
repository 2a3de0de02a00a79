/*
 * Checks a table name against the pattern and the length limit before callers splice it into built
 * SQL.
 */
#include "datastore/NumeTabel.h"

#include "common/EMerovat.h"

#include <QRegularExpression>

namespace {
// Firebird names hold at most 31 characters; "FK_" + name + "_1" is the longest derived one.
constexpr int lungimeMaxima = 26;
}

const QString& VerificaNumeTabel(const QString& nume)
{
    static const QRegularExpression identificator(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    // For example, a 27-character name fails on length even if it matches. "Elevi" fails the
    // pattern because of its lower-case letters, and an empty name fails because the pattern needs
    // a first letter.
    if (nume.size() > lungimeMaxima || !identificator.match(nume).hasMatch())
        throw EMerovat(QStringLiteral("Numele de tabel \"%1\" nu este valid. Un nume de tabel "
                                      "contine doar litere mari, cifre, \"_\" si \"$\", incepe cu o "
                                      "litera si are cel mult %2 caractere.")
                           .arg(nume)
                           .arg(lungimeMaxima));
    return nume;
}
