#pragma once

#include "printing/ServiciiDesen.h"

#include <vector>

// Drawing services that draw nothing and record every call. A text measures
// half a cell height per character wide and one cell height high; the descent
// is a fifth of the cell.
class TServiciiInregistrate : public IServiciiDesen {
public:
    struct TText {
        TCerereFont font;
        QPoint punct;
        QRect decupare;
        QString text;
    };
    std::vector<TCerereFont> fonturi;  // every font selected, in order
    std::vector<TText> texte;          // every text drawn

    void SelecteazaFont(const TCerereFont& cerere) override { fonturi.push_back(cerere); }
    QSize MasoaraText(const QString& text) const override
    {
        const int h = fonturi.back().inaltimeCelula;
        return QSize(static_cast<int>(text.size()) * h / 2, h);
    }
    int Descent() const override { return fonturi.back().inaltimeCelula / 5; }
    void DeseneazaText(const QPoint& punct, const QRect& decupare, const QString& text, const QColor&) override
    {
        texte.push_back({fonturi.back(), punct, decupare, text});
    }
};
