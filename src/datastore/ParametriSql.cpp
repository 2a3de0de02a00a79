/*
 * Scans SQL text once and copies it character by character. Quoted text and comments are copied
 * whole, so a colon inside them is never taken for a parameter. Each ":NAME" outside them becomes
 * "?", and its upper-cased name is recorded in order of appearance.
 */
#include "datastore/ParametriSql.h"

namespace {

bool CaracterDeNume(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Copies the quoted text that starts at i (quote character q, doubled to escape).
int CopiazaCitat(const QString& sql, int i, QString& iesire)
{
    // Returns the index just past the closing quote, or the text's end when the quote never
    // closes. For example, 'it''s' is copied whole, and the doubled quote does not end it.
    const QChar q = sql[i];
    iesire += q;
    ++i;
    while (i < sql.size()) {
        iesire += sql[i];
        if (sql[i] == q) {
            if (i + 1 < sql.size() && sql[i + 1] == q) {
                iesire += sql[i + 1];
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

// Copies a comment starting at i ("--" to the line's end, "/*" to "*/").
int CopiazaComentariu(const QString& sql, int i, QString& iesire)
{
    // The caller only comes here after seeing two characters, so i + 1 exists. A "--" comment
    // keeps its newline, and an unclosed comment runs to the end of the text.
    const bool bloc = sql[i + 1] == QLatin1Char('*');
    const QString sfarsit = bloc ? QStringLiteral("*/") : QStringLiteral("\n");
    int capat = sql.indexOf(sfarsit, i + 2);
    capat = capat < 0 ? sql.size() : capat + sfarsit.size();
    iesire += sql.mid(i, capat - i);
    return capat;
}

}

TParametriSql TraduceParametri(const QString& sql)
{
    TParametriSql rezultat;
    QString iesire;
    iesire.reserve(sql.size());
    int i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        const QChar urmator = i + 1 < sql.size() ? sql[i + 1] : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            i = CopiazaCitat(sql, i, iesire);
        } else if ((c == QLatin1Char('-') && urmator == QLatin1Char('-'))
                   || (c == QLatin1Char('/') && urmator == QLatin1Char('*'))) {
            i = CopiazaComentariu(sql, i, iesire);
        } else if (c == QLatin1Char(':') && !urmator.isNull() && CaracterDeNume(urmator)) {
            int capat = i + 1;
            while (capat < sql.size() && CaracterDeNume(sql[capat]))
                ++capat;
            rezultat.numePozitii.push_back(sql.mid(i + 1, capat - i - 1).toUpper());
            iesire += QLatin1Char('?');
            i = capat;
        } else {
            iesire += c;
            ++i;
        }
    }
    rezultat.sqlPozitional = iesire.toUtf8();
    return rezultat;
}
