#pragma once

#include "import/CititorRegistru.h"
#include "import/ListaTexte.h"
#include "import/StiluriCelule.h"

#include <memory>
#include <vector>

class TCeluleFoaie;
class TFluxBiff;

// Reads an Excel 97-2003 workbook (.xls): the BIFF8 records of its Workbook
// stream, taken from the compound document. Numbers show through their cell's
// format (XF and FORMAT records, the built-in formats, the 1904 date system);
// formulas show their cached result. Every record and text is read within the
// stream's and its record's bounds.
class TCititorXls : public TCititorRegistru {
public:
    // Files above this size are refused before they are read.
    static constexpr qint64 MarimeMaxima = 200 * 1024 * 1024;
    // Bounds the memory of the shared strings, as TCeluleFoaie bounds the cells.
    static constexpr qsizetype TexteComuneMaxime = 5'000'000;

    explicit TCititorXls(const QString& cale);
    // The workbook stream itself, as a compound document holds it.
    TCititorXls(const QByteArray& flux, const QString& cale);
    ~TCititorXls() override;

    QStringList NumeFoi() const override { return nume_; }
    void AlegeFoaia(int index) override;

protected:
    const TCeluleFoaie* Celule() const override;

private:
    static QByteArray FluxulRegistrului(const QString& cale);
    void CitesteGlobale();
    void CitesteTexteComune(const TFluxBiff& flux, const std::vector<QByteArrayView>& bucati);

    QString cale_;
    QByteArray flux_;
    QStringList nume_;
    std::vector<quint32> inceputuri_;  // where each worksheet's records start
    TListaTexte texteComune_;
    TStiluriCelule stiluri_;
    bool sistem1904_ = false;
    std::unique_ptr<TCeluleFoaie> foaie_;
};
