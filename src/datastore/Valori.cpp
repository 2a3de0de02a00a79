/*
 * Resolves profile fields to text for a record, and expands templates of plain text and
 * {FORM.PAGE.FIELD} references, all through TValoriCitite. ParcurgeSablon splits a template the
 * same way both for expanding it and for listing its references.
 */
#include "datastore/Valori.h"

#include "common/EMerovat.h"
#include "datastore/Dm.h"
#include "datastore/Referinte.h"
#include "datastore/ValoriCitite.h"

#include <functional>

namespace {

// Walks a template: the plain text and the {FORM.PAGE.FIELD} references in their order.
void ParcurgeSablon(const QString& sablon, const std::function<void(const QString&)>& text,
                    const std::function<void(const TReferinta&)>& referinta)
{
    qsizetype inceput = 0;
    for (;;) {
        const qsizetype acolada = sablon.indexOf(QLatin1Char('{'), inceput);
        // Trace of "Ab{F.P.C}x": text("Ab"), then the reference F.P.C, then text("x") once no
        // brace is left. Empty pieces are passed too, as with "{X}".
        text(sablon.mid(inceput, acolada < 0 ? -1 : acolada - inceput));
        if (acolada < 0)
            return;
        const qsizetype inchisa = sablon.indexOf(QLatin1Char('}'), acolada + 1);
        if (inchisa < 0)
            return; // an unclosed reference prints nothing
        // Everything between the brace and the next '}' is the reference, including any nested
        // '{'.
        referinta(SplitReferinta(sablon.mid(acolada + 1, inchisa - acolada - 1)));
        inceput = inchisa + 1;
    }
}

}

QString ValoareCamp(TDm& dm, const QString& formular, const QString& pagina, const QString& camp,
                    const TInregistrare& inregistrare)
{
    // A fresh TValoriCitite for each call, so nothing read here is shared with other calls.
    TValoriCitite valori(dm);
    return valori.Valoare(TReferinta{formular, pagina, camp}, inregistrare);
}

QString ExpandeazaSablon(TDm& dm, const QString& sablon, const TInregistrare& inregistrare)
{
    TValoriCitite valori(dm);
    return ExpandeazaSablon(dm, valori, sablon, inregistrare);
}

QString ExpandeazaSablon(TDm& dm, TValoriCitite& valori, const QString& sablon, const TInregistrare& inregistrare)
{
    if (!dm.Tr.InTransaction())
        throw EMerovat(QStringLiteral("Tranzactia trebuie sa fie activa in momentul apelarii procedurii ParseExp"));
    QString rezultat;
    ParcurgeSablon(sablon, [&](const QString& text) { rezultat += text; },
                   [&](const TReferinta& r) { rezultat += valori.Valoare(r, inregistrare); });
    return rezultat;
}

std::vector<TReferinta> ReferinteSablon(const QString& sablon)
{
    std::vector<TReferinta> referinte;
    ParcurgeSablon(sablon, [](const QString&) {}, [&](const TReferinta& r) { referinte.push_back(r); });
    return referinte;
}
