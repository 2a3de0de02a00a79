/*
 * Builds the text by having the registry call back once per cell, padding with newlines and tabs
 * up to that cell's row and column. The padding only moves forward, so cells land in their places
 * when they arrive in row order, then column order.
 */
#include "import/TextFoaie.h"

#include "import/CititorRegistru.h"

namespace {

QString Scris(const QString& text)
{
    QString scris;
    scris.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\t': scris += QStringLiteral("\\t"); break;
        case u'\n': scris += QStringLiteral("\\n"); break;
        case u'\r': scris += QStringLiteral("\\r"); break;
        case u'\\': scris += QStringLiteral("\\\\"); break;
        default: scris += c; break;
        }
    }
    return scris;
}

}

QString TextFoaie(const TCititorRegistru& registru)
{
    QString text;
    int randCurent = 0;
    int coloanaCurenta = 0;
    registru.PentruFiecareCelula([&](int rand, int coloana, const QString& celula) {
        // From row 0, column 2, a cell at row 2, column 1 adds two newlines, which reset the
        // column, then one tab.
        for (; randCurent < rand; ++randCurent) {
            text += QLatin1Char('\n');
            coloanaCurenta = 0;
        }
        for (; coloanaCurenta < coloana; ++coloanaCurenta)
            text += QLatin1Char('\t');
        text += Scris(celula);
    });
    // The last row gets its closing newline only when the sheet has at least one row.
    return registru.UltimulRand() >= 0 ? text + QLatin1Char('\n') : text;
}
