/*
 * Collects cells as compact records keyed by row and column; Incheie then sorts them and drops
 * duplicates, so Celula can find a cell by binary search. Numbers keep their value and style and
 * are formatted only when Text asks for them. Texts keep an index into the shared list or into
 * textePropii_. Text, FaraRezultat and PentruFiecare give correct results only after Incheie.
 */
#include "import/CeluleFoaie.h"

#include "import/CititorRegistru.h"
#include "import/StiluriCelule.h"

#include <algorithm>

TCeluleFoaie::TCeluleFoaie(const TListaTexte& texteComune, const TStiluriCelule& stiluri, bool sistem1904, TProgres progres)
    : texteComune_(texteComune), stiluri_(stiluri), sistem1904_(sistem1904), progres_(std::move(progres))
{
}

void TCeluleFoaie::AdaugaNumar(int rand, int coloana, quint32 stil, double numar)
{
    Adauga(rand, coloana, TFel::Numar, stil, numar);
}

void TCeluleFoaie::AdaugaTextComun(int rand, int coloana, quint32 index)
{
    // Shared-string cells for which EsteGol holds are not stored at all.
    if (!texteComune_.EsteGol(index))
        Adauga(rand, coloana, TFel::TextComun, index);
}

void TCeluleFoaie::AdaugaText(int rand, int coloana, const QString& text)
{
    const QString curat = TCititorRegistru::CurataText(text);
    if (curat.isEmpty())
        return;
    textePropii_.Adauga(curat);
    // The new text is the last one in textePropii_, so its index is the count minus one.
    Adauga(rand, coloana, TFel::TextPropriu, quint32(textePropii_.Numar() - 1));
}

void TCeluleFoaie::AdaugaFaraRezultat(int rand, int coloana)
{
    Adauga(rand, coloana, TFel::FaraRezultat, 0);
}

void TCeluleFoaie::Adauga(int rand, int coloana, TFel fel, quint32 index, double numar)
{
    celule_.push_back({Cheie(rand, coloana), numar, index, fel});
    // Progress is reported when the count reaches 4096, 8192 and so on.
    if (progres_ && qsizetype(celule_.size()) % PasProgres == 0)
        progres_(qsizetype(celule_.size()));
}

void TCeluleFoaie::Incheie()
{
    // Cells normally come in order; a cell written twice keeps its last value.
    const auto inainte = [](const TCelula& a, const TCelula& b) { return a.cheie < b.cheie; };
    // Sorting is skipped when the cells already came in order; stable_sort keeps duplicates in
    // arrival order, which the step below relies on.
    if (!std::is_sorted(celule_.begin(), celule_.end(), inainte))
        std::stable_sort(celule_.begin(), celule_.end(), inainte);
    // unique over reverse iterators keeps the last-added cell of each key and packs the survivors
    // at the back: keys 5a, 5b, 7 become junk, 5b, 7, and the erase drops the front.
    const auto ultimele = std::unique(celule_.rbegin(), celule_.rend(),
                                      [](const TCelula& a, const TCelula& b) { return a.cheie == b.cheie; });
    celule_.erase(celule_.begin(), ultimele.base());
    celule_.shrink_to_fit();
    // The extents come from the surviving cells, FaraRezultat ones included; with no cells, both
    // stay -1.
    for (const TCelula& c : celule_) {
        ultimulRand_ = std::max(ultimulRand_, int(c.cheie / TCititorRegistru::MaxColoane));
        ultimaColoana_ = std::max(ultimaColoana_, int(c.cheie % TCititorRegistru::MaxColoane));
    }
}

const TCeluleFoaie::TCelula* TCeluleFoaie::Celula(int rand, int coloana) const
{
    const quint64 cheie = Cheie(rand, coloana);
    const auto celula = std::lower_bound(celule_.begin(), celule_.end(), cheie,
                                         [](const TCelula& c, quint64 k) { return c.cheie < k; });
    return celula == celule_.end() || celula->cheie != cheie ? nullptr : &*celula;
}

QString TCeluleFoaie::Text(int rand, int coloana) const
{
    const TCelula* celula = Celula(rand, coloana);
    if (!celula)
        return {};
    switch (celula->fel) {
    case TFel::Numar: return stiluri_.Format(celula->index).Text(celula->numar, sistem1904_);
    case TFel::TextComun: return texteComune_.Text(celula->index);
    case TFel::TextPropriu: return textePropii_.Text(celula->index);
    case TFel::FaraRezultat: return {};
    }
    return {};
}

bool TCeluleFoaie::FaraRezultat(int rand, int coloana) const
{
    const TCelula* celula = Celula(rand, coloana);
    return celula && celula->fel == TFel::FaraRezultat;
}

void TCeluleFoaie::PentruFiecare(const std::function<void(int, int, const QString&)>& f) const
{
    for (const TCelula& c : celule_) {
        const int rand = int(c.cheie / TCititorRegistru::MaxColoane);
        const int coloana = int(c.cheie % TCititorRegistru::MaxColoane);
        f(rand, coloana, Text(rand, coloana));
    }
}

quint64 TCeluleFoaie::Cheie(int rand, int coloana)
{
    // Row-major key: row 2, column 3 gives 2 * 16384 + 3 = 32771, so ordering by key orders by
    // row, then by column.
    return quint64(rand) * TCititorRegistru::MaxColoane + quint64(coloana);
}
