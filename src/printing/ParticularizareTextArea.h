#pragma once

#include <QPointer>
#include <QString>

class TFontFormular;

// The user's adjustments of one text area, kept in the customisation file.
struct TParticularizareTextArea {
    QString NumeFormular;        // component name of the window holding the area
    QString NumeZona;            // component name of the area
    int Aliniere = 0;            // 0 the layout's, 1 left, 2 centre, 3 right
    int DeplasareOrizontala = 0; // -1 half a millimetre left, 1 right
    int DeplasareVerticala = 0;  // -1 half a millimetre up, 1 down
    QString NumeFont;            // a font of the same window instead of the area's
    QPointer<TFontFormular> Font;  // the font NumeFont names, found again on every look-up
    QString TextRedefinit;       // printed instead of the value when not empty
    int Italic = 0;              // 0 as the font, 1 italic, 2 upright
    int Bold = 0;                // 0 as the font, 1 bold, 2 normal weight
    QString NumeFontSistem;      // an installed typeface instead of the font's
};
