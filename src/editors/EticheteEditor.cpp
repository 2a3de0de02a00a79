/*
 * Helpers for captions: one splits "[group]label{note}" into its parts, one reduces a text to its
 * lowercase letters A to Z, and one breaks long page titles into lines.
 */
#include "editors/EticheteEditor.h"

TEticheta DesparteEticheta(const QString& eticheta)
{
    // For "[Date]Nume{obs}x" the result is group "Date", label "Nume" and note "obs", with "x"
    // dropped; an unclosed "[" sends the rest to the group.
    enum { Simplu, Grup, Nota, Terminat } stare = Simplu;
    TEticheta rezultat;
    for (const QChar c : eticheta) {
        switch (stare) {
        case Simplu:
            if (c == QLatin1Char('['))
                stare = Grup;
            else if (c == QLatin1Char('{'))
                stare = Nota;
            else
                rezultat.titlu += c;
            break;
        case Grup:
            if (c == QLatin1Char(']'))
                stare = Simplu;
            else
                rezultat.grup += c;
            break;
        case Nota:
            if (c == QLatin1Char('}'))
                stare = Terminat;
            else
                rezultat.nota += c;
            break;
        case Terminat:
            break;
        }
    }
    return rezultat;
}

QString CheieLitere(const QString& text)
{
    QString cheie;
    for (const QChar c : text) {
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            cheie += c.toLower();
    }
    return cheie;
}

QString TitluPagina(const QString& nume)
{
    QString titlu;
    int scrise = 0;
    for (const QChar c : nume) {
        // Only kept characters are counted. "Situatie scolara anuala" keeps the first blank (8
        // written) and breaks at the second (16 written), giving "Situatie scolara\r\nanuala".
        if (c == QLatin1Char(' ') && scrise > 10) {
            titlu += QStringLiteral("\r\n");
            continue;
        }
        titlu += c;
        ++scrise;
    }
    return titlu;
}
