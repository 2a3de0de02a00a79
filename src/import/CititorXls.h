#pragma once

#include "import/CititorRegistru.h"

#include <memory>

// Reads an Excel 97-2003 workbook (.xls) through FreeXL. FreeXL gives typed values
// but no number formats, so numbers show in the General form and dates as dd.mm.yyyy.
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
    int UltimulRand() const override { return ultimulRand_; }
    int UltimaColoana() const override { return ultimaColoana_; }

protected:
    QString TextAfisat(int rand, int coloana) const override;

private:
    struct TInchide {
        void operator()(const void* registru) const;
    };

    void VerificaInainte() const;
    [[noreturn]] void Esec(int cod) const;

    QString cale_;
    std::unique_ptr<const void, TInchide> registru_;
    QStringList nume_;
    int ultimulRand_ = -1;
    int ultimaColoana_ = -1;
};
