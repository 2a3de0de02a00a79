#pragma once

#include "import/CititorRegistru.h"
#include "import/ListaTexte.h"

#include <vector>

// Reads an Excel 97-2003 workbook (.xls) through FreeXL. FreeXL crashes or runs away
// on some damaged files, so it works in a child process (TProcesSeparat) that hands
// back every worksheet's displayed texts; before that, the workbook's records are
// checked against the memory and time FreeXL would spend (TLimiteXls). FreeXL gives
// typed values but no number formats: numbers show in the General form, dates as
// dd.mm.yyyy.
class TCititorXls : public TCititorRegistru {
public:
    // Files above this size are refused before FreeXL sees them.
    static constexpr qint64 MarimeMaxima = 200 * 1024 * 1024;
    // One full sheet of 65536 rows by 256 columns, about 270 MB inside FreeXL.
    static constexpr quint64 CeluleMaxime = 65536ull * 256;
    // Days FreeXL may step through turning dates into text, about a second's work:
    // some 20000 dates of our time.
    static constexpr quint64 ZileMaxime = 1'000'000'000ull;

    explicit TCititorXls(const QString& cale);

    QStringList NumeFoi() const override { return nume_; }
    void AlegeFoaia(int index) override;
    int UltimulRand() const override { return foaie_ ? foaie_->ultimulRand : -1; }
    int UltimaColoana() const override { return foaie_ ? foaie_->ultimaColoana : -1; }

protected:
    QString TextAfisat(int rand, int coloana) const override;

private:
    // The non-empty texts of a worksheet, by row and column in reading order.
    struct TFoaie {
        std::vector<quint64> chei;
        TListaTexte texte;
        int ultimulRand = -1;
        int ultimaColoana = -1;
    };

    void VerificaInainte() const;
    void Despacheteaza(const QByteArray& date);
    [[noreturn]] void Esec(int cod) const;

    QString cale_;
    QStringList nume_;
    std::vector<TFoaie> foi_;
    const TFoaie* foaie_ = nullptr;
};
