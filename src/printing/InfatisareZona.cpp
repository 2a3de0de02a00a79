/*
 * Starts from the area's own text, font and alignment, and lets each set field of a customisation
 * record replace them. With no record, the area's values pass through unchanged.
 */
#include "printing/InfatisareZona.h"

#include "printing/FontFormular.h"
#include "printing/ParticularizareTextArea.h"

TInfatisareZona InfatisareEfectiva(const QString& text, const TFontFormular* font, Qt::Alignment aliniere,
                          const TParticularizareTextArea* p)
{
    TInfatisareZona infatisare;
    infatisare.text = text;
    // An area holding a single character (one digit of a CNP) keeps it.
    if (p && !p->TextRedefinit.isEmpty() && (text.isEmpty() || text.size() >= 2))
        infatisare.text = p->TextRedefinit;
    infatisare.font = (p && p->Font) ? p->Font.data() : font;
    infatisare.aliniere = aliniere;
    // Aliniere 1, 2 and 3 force left, centre and right; any other value keeps the area's own
    // alignment.
    if (p && p->Aliniere == 1)
        infatisare.aliniere = Qt::AlignLeft;
    else if (p && p->Aliniere == 2)
        infatisare.aliniere = Qt::AlignHCenter;
    else if (p && p->Aliniere == 3)
        infatisare.aliniere = Qt::AlignRight;
    // Without a font, weight, italic, typeface and charset keep the struct's defaults.
    if (!infatisare.font)
        return infatisare;
    // For Bold and Italic, 1 forces the style on, 2 forces it off, and any other value keeps the
    // font's setting.
    infatisare.greutate = infatisare.font->Bold() ? 700 : 400;
    if (p && p->Bold == 1)
        infatisare.greutate = 700;
    else if (p && p->Bold == 2)
        infatisare.greutate = 400;
    infatisare.italic = infatisare.font->Italic();
    if (p && p->Italic == 1)
        infatisare.italic = true;
    else if (p && p->Italic == 2)
        infatisare.italic = false;
    infatisare.typeface = (p && !p->NumeFontSistem.isEmpty()) ? p->NumeFontSistem : infatisare.font->FontName();
    infatisare.charSet = infatisare.font->CharSet();
    return infatisare;
}
