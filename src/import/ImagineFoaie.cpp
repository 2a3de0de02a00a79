#include "import/ImagineFoaie.h"

#include "import/CititorRegistru.h"

namespace {

constexpr int coloaneMaxime = 26 + 26 * 26;  // "A" to "ZZ"

bool ColoanaAreDate(const TTextCelula& text, int coloana)
{
    for (int rand = 2; rand <= 20; rand += 2) {
        if (!text(rand, coloana).isEmpty())
            return true;
    }
    return false;
}

bool RandAreDate(const TTextCelula& text, int rand)
{
    for (int coloana = 0; coloana < 8; ++coloana) {
        if (!text(rand, coloana).isEmpty())
            return true;
    }
    return false;
}

}

bool CnpInForma(const QString& text)
{
    if (text.size() != 13)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

TListaColoaneExcel CitesteImaginea(const TTextCelula& text, bool* taiata)
{
    int ultimaColoana = 0;
    for (int candidat = 0; candidat < coloaneMaxime && ColoanaAreDate(text, candidat); ++candidat)
        ultimaColoana = candidat;
    int ultimulRand = 1;
    int rand = 1;
    for (; rand - ultimulRand < 20 && rand < 1000; ++rand) {
        if (RandAreDate(text, rand))
            ultimulRand = rand;
    }
    if (taiata)
        *taiata = rand == 1000 && rand - ultimulRand < 20;
    TListaColoaneExcel imagine;
    for (int coloana = 0; coloana <= ultimaColoana; ++coloana) {
        TColoanaExcel c{TCititorRegistru::NumeColoana(coloana), {}};
        for (int rand = 1; rand <= ultimulRand; ++rand)
            c.Texte << text(rand, coloana);
        imagine.push_back(std::move(c));
    }
    // Header lines, totals and empty lines go: a kept row holds a CNP somewhere.
    for (int rand = ultimulRand - 1; rand >= 0; --rand) {
        bool areCnp = false;
        for (const TColoanaExcel& c : imagine)
            areCnp = areCnp || CnpInForma(c.Texte[rand]);
        if (!areCnp) {
            for (TColoanaExcel& c : imagine)
                c.Texte.removeAt(rand);
        }
    }
    return imagine;
}
