#pragma once

#include "import/ListaTexte.h"

#include <vector>

class TStiluriXlsx;
class TXmlParte;

// The cells of one worksheet part of a .xlsx workbook, kept as values and shown
// through their styles' number formats when asked for.
class TFoaieXlsx {
public:
    // Bounds the memory a worksheet may take: about 24 bytes per cell.
    static constexpr qsizetype CeluleMaxime = 5'000'000;

    // Reads the worksheet; shared-string cells take their (trimmed) text from
    // `texteComune`. Both lists must outlive the worksheet.
    TFoaieXlsx(TXmlParte& xml, const TListaTexte& texteComune, const TStiluriXlsx& stiluri, bool sistem1904);

    // The displayed text of a cell, empty where the worksheet has none.
    QString Text(int rand, int coloana) const;
    // Whether the cell holds a formula written without its result.
    bool FaraRezultat(int rand, int coloana) const;
    int UltimulRand() const { return ultimulRand_; }
    int UltimaColoana() const { return ultimaColoana_; }

private:
    enum class TFel : quint8 { Numar, TextComun, TextPropriu, FaraRezultat };
    struct TCelula {
        quint64 cheie;  // row and column, in reading order
        double numar;   // the value of a number cell
        quint32 index;  // a number's style or the text's place in its list
        TFel fel;
    };

    const TCelula* Celula(int rand, int coloana) const;
    void CitesteCelula(TXmlParte& xml, int& rand, int& coloana);
    void Adauga(int rand, int coloana, TFel fel, quint32 index, double numar = 0);
    void AdaugaText(int rand, int coloana, const QString& text);
    void Ordoneaza();
    static quint64 Cheie(int rand, int coloana);

    const TListaTexte& texteComune_;
    const TStiluriXlsx& stiluri_;
    bool sistem1904_;
    TListaTexte textePropii_;
    std::vector<TCelula> celule_;
    int ultimulRand_ = -1;
    int ultimaColoana_ = -1;
};
