#pragma once

#include <Qt>
#include <QString>

class TFontFormular;
struct TParticularizareTextArea;

// How an area is drawn once its customisation is applied; the same rules serve
// the screen and the paper.
struct TInfatisareZona {
    QString text;
    const TFontFormular* font = nullptr;  // none: nothing is drawn
    Qt::Alignment aliniere = Qt::AlignLeft;
    int greutate = 400;                   // 700 bold
    bool italic = false;
    QString typeface;
    int charSet = 238;
};

TInfatisareZona InfatisareEfectiva(const QString& text, const TFontFormular* font, Qt::Alignment aliniere,
                          const TParticularizareTextArea* particularizare);
