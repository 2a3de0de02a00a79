/*
 * Turns a worksheet, seen through two callbacks (one for a cell's displayed text, one for a
 * formula without result), into a table of columns that keeps only the rows carrying a 13-digit
 * CNP. CitesteImaginea first bounds the used area with TCelule's scans, columns and then rows. It
 * checks whether the row cap cut off data, then reads each column's texts and finally filters the
 * rows. Its findings (kept rows, data rows without a CNP, columns with formulas lacking a result)
 * go into TDetaliiImagine. CnpInForma serves that filtering, and PrimeleRanduri serves the
 * messages built from the findings.
 */
#include "import/ImagineFoaie.h"

#include "import/CititorRegistru.h"

namespace {

constexpr int coloaneMaxime = 26 + 26 * 26;  // "A" to "ZZ"
constexpr int randuriCitite = 999;
constexpr int randuriNumite = 10;

// A cell counts as data when it shows a text or holds a formula without result.
class TCelule {
public:
    TCelule(const TTextCelula& text, const TFormulaFaraRezultat& faraRezultat) : text_(text), faraRezultat_(faraRezultat) {}

    bool AreDate(int rand, int coloana) const
    {
        // An unset faraRezultat function counts as no formula, so only the texts decide.
        return !text_(rand, coloana).isEmpty() || (faraRezultat_ && faraRezultat_(rand, coloana));
    }
    bool ColoanaAreDate(int coloana) const
    {
        // Only ten cells are probed, in the even rows 2 to 20, so a column empty in all ten ends
        // the column scan even if it has data lower down.
        for (int rand = 2; rand <= 20; rand += 2) {
            if (AreDate(rand, coloana))
                return true;
        }
        return false;
    }
    bool RandAreDate(int rand, int ultimaColoana) const
    {
        // Columns A to H are always checked, and any further ones up to ultimaColoana: with
        // ultimaColoana 3 it reads 0..7, with 10 it reads 0..10.
        for (int coloana = 0; coloana < 8 || coloana <= ultimaColoana; ++coloana) {
            if (AreDate(rand, coloana))
                return true;
        }
        return false;
    }
    bool FaraRezultat(int rand, int coloana) const { return faraRezultat_ && faraRezultat_(rand, coloana); }

private:
    const TTextCelula& text_;
    const TFormulaFaraRezultat& faraRezultat_;
};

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

QString PrimeleRanduri(const QList<int>& randuri)
{
    QStringList numere;
    for (qsizetype i = 0; i < randuri.size() && i < randuriNumite; ++i)
        numere << QString::number(randuri[i]);
    return numere.join(QStringLiteral(", ")) + (randuri.size() > randuriNumite ? QStringLiteral(", ...") : QString());
}

TListaColoaneExcel CitesteImaginea(const TTextCelula& text, TDetaliiImagine* detalii, const TFormulaFaraRezultat& faraRezultat)
{
    const TCelule celule(text, faraRezultat);
    int ultimaColoana = 0;
    for (int candidat = 0; candidat < coloaneMaxime && celule.ColoanaAreDate(candidat); ++candidat)
        ultimaColoana = candidat;
    // Rows have data in columns A to H, as the column scan may stop before them.
    int ultimulRand = 1;
    int rand = 1;
    // ultimulRand + 19 is the last row looked at: data in row 5 and nothing in rows 6..24 stops
    // the loop with rand at 25.
    for (; rand - ultimulRand < 20 && rand <= randuriCitite; ++rand) {
        if (celule.RandAreDate(rand, 7))
            ultimulRand = rand;
    }
    TDetaliiImagine gasite;
    // Cut only when the scan, not stopped at row 999, would have reached a row with data.
    for (int dupa = randuriCitite + 1; rand > randuriCitite && dupa - ultimulRand < 20 && !gasite.Taiata; ++dupa)
        gasite.Taiata = celule.RandAreDate(dupa, ultimaColoana);

    TListaColoaneExcel imagine;
    for (int coloana = 0; coloana <= ultimaColoana; ++coloana) {
        TColoanaExcel c{TCititorRegistru::NumeColoana(coloana), {}};
        bool faraRezultatInColoana = false;
        for (int r = 1; r <= ultimulRand; ++r) {
            c.Texte << text(r, coloana);
            faraRezultatInColoana = faraRezultatInColoana || celule.FaraRezultat(r, coloana);
        }
        if (faraRezultatInColoana)
            gasite.ColoaneFaraRezultat << c.Nume;
        imagine.push_back(std::move(c));
    }
    // Header lines, totals and empty lines go: a kept row holds a CNP somewhere.
    for (int r = 1; r <= ultimulRand; ++r) {
        bool areCnp = false;
        for (const TColoanaExcel& c : imagine)
            areCnp = areCnp || CnpInForma(c.Texte[r - 1]);
        if (areCnp)
            gasite.Randuri << r;
        else if (celule.RandAreDate(r, ultimaColoana))
            gasite.RanduriFaraCnp << r;
    }
    for (TColoanaExcel& c : imagine) {
        QStringList pastrate;
        for (const int r : gasite.Randuri)
            pastrate << c.Texte[r - 1];
        c.Texte = pastrate;
    }
    if (detalii)
        *detalii = gasite;
    return imagine;
}
