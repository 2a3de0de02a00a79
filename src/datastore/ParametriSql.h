#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// An SQL text with named parameters ":NAME" turned into Firebird's positional "?".
// Names are letters, digits, "_" and "$" (as in ":RDB$RELATION_NAME"); text in
// single quotes, double-quoted identifiers such as "DATE" and comments are left alone.
struct TParametriSql {
    QByteArray sqlPozitional;          // UTF-8, ready for the engine
    std::vector<QString> numePozitii;  // the parameter name of each "?", in order
};

TParametriSql TraduceParametri(const QString& sql);
