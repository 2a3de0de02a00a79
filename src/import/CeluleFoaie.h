#pragma once

#include "import/ListaTexte.h"

#include <functional>
#include <vector>

class TStiluriCelule;

// The cells of one worksheet as a reader met them, kept as values and shown
// through their styles' number formats when asked for. Shared by the .xls and
// .xlsx readers, so that the same sheet shows the same texts through both.
class TCeluleFoaie {
public:
    // Bounds the memory a worksheet may take: about 24 bytes per cell.
    static constexpr qsizetype CeluleMaxime = 5'000'000;
    // How often, in cells, a long reading reports how far it got.
    static constexpr qsizetype PasProgres = 4096;
    // Hears the number of cells read so far.
    using TProgres = std::function<void(qsizetype celule)>;

    // Shared-string cells take their (trimmed) text from `texteComune`. Both
    // lists must outlive the cells. `progres`, when given, hears every PasProgres cells.
    TCeluleFoaie(const TListaTexte& texteComune, const TStiluriCelule& stiluri, bool sistem1904, TProgres progres = {});

    // Whether no more cells may be added.
    bool Plina() const { return qsizetype(celule_.size()) >= CeluleMaxime; }
    void AdaugaNumar(int rand, int coloana, quint32 stil, double numar);
    void AdaugaTextComun(int rand, int coloana, quint32 index);
    // A text of the cell's own; nothing is kept when it is empty once trimmed.
    void AdaugaText(int rand, int coloana, const QString& text);
    // A formula written without its result: shows nothing but is not empty.
    void AdaugaFaraRezultat(int rand, int coloana);
    // Orders the cells once all are added; a cell written twice keeps its last value.
    void Incheie();

    // The displayed text of a cell, empty where the worksheet has none.
    QString Text(int rand, int coloana) const;
    bool FaraRezultat(int rand, int coloana) const;
    // Calls `f(rand, coloana, text)` for every cell in reading order, its text as Text gives it.
    void PentruFiecare(const std::function<void(int, int, const QString&)>& f) const;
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

    void Adauga(int rand, int coloana, TFel fel, quint32 index, double numar = 0);
    const TCelula* Celula(int rand, int coloana) const;
    static quint64 Cheie(int rand, int coloana);

    const TListaTexte& texteComune_;
    const TStiluriCelule& stiluri_;
    bool sistem1904_;
    TProgres progres_;
    TListaTexte textePropii_;
    std::vector<TCelula> celule_;
    int ultimulRand_ = -1;
    int ultimaColoana_ = -1;
};
