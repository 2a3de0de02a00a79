/*
 * Provides two text helpers: one splits a dotted field reference into its codes, the other spaces
 * out capitalised words.
 */
#include "datastore/Referinte.h"

TReferinta SplitReferinta(const QString& referinta)
{
    TReferinta rezultat;
    int parte = 1;
    // For example, "F.P" gives formular F, pagina P and an empty camp. In "A.B.C.D" the D is
    // dropped because parte has reached 4.
    for (const QChar c : referinta) {
        if (c == QLatin1Char('.'))
            ++parte;
        else if (parte == 1)
            rezultat.formular += c;
        else if (parte == 2)
            rezultat.pagina += c;
        else if (parte == 3)
            rezultat.camp += c;
    }
    return rezultat;
}

QString SpaceBeforeCapitals(const QString& text)
{
    QString rezultat;
    for (const QChar c : text) {
        // Only ASCII capitals get a blank, so "NumeElev" becomes " Nume Elev", leading blank
        // included.
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            rezultat += QLatin1Char(' ');
        rezultat += c;
    }
    return rezultat;
}
