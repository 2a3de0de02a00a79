#pragma once

#include "import/CititorRegistru.h"
#include "import/ListaTexte.h"
#include "import/StiluriCelule.h"

#include <QHash>
#include <memory>

class TFoaieXlsx;

// Reads an Office Open XML workbook (.xlsx): the package relationships lead to
// the workbook, its worksheets, shared strings and styles, each part read from
// the zip archive as it inflates.
class TCititorXlsx : public TCititorRegistru {
public:
    // Bounds the memory of the shared strings, as TFoaieXlsx bounds the cells.
    static constexpr qsizetype TexteComuneMaxime = 5'000'000;

    explicit TCititorXlsx(const QString& cale);
    ~TCititorXlsx() override;

    QStringList NumeFoi() const override { return nume_; }
    void AlegeFoaia(int index) override;

protected:
    const TCeluleFoaie* Celule() const override;

private:
    struct TRelatie {
        QString tip;
        QString parte;
    };

    // The relationships of a part, by id, with their targets as part names.
    QHash<QString, TRelatie> Relatii(const QString& sursa) const;
    static QString Tinta(const QHash<QString, TRelatie>& relatii, QStringView tip);
    void CitesteRegistrul(const QString& parte);
    void CitesteTexteComune(const QString& parte);

    QString cale_;
    QStringList nume_;
    QStringList parti_;
    TListaTexte texteComune_;
    TStiluriCelule stiluri_;
    bool sistem1904_ = false;
    std::unique_ptr<TFoaieXlsx> foaie_;
};
