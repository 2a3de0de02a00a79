/*
 * Combines an area's text, form font and alignment with the optional overrides in p into the
 * aspect to draw. Each override that is set replaces the default, and a value of 0 or an empty
 * text keeps the default. Without any font, only the text, the font pointer and the alignment are
 * filled in.
 */
#include "printing/AspectZona.h"

#include "printing/FontFormular.h"
#include "printing/ParticularizareTextArea.h"

TAspectZona AspectEfectiv(const QString& text, const TFontFormular* font, Qt::Alignment aliniere,
                          const TParticularizareTextArea* p)
{
    TAspectZona aspect;
    aspect.text = text;
    // An area holding a single character (one digit of a CNP) keeps it.
    if (p && !p->TextRedefinit.isEmpty() && (text.isEmpty() || text.size() >= 2))
        aspect.text = p->TextRedefinit;
    aspect.font = (p && p->Font) ? p->Font.data() : font;
    aspect.aliniere = aliniere;
    // Codes 1, 2 and 3 give left, centre and right. Any other value keeps the given alignment.
    if (p && p->Aliniere == 1)
        aspect.aliniere = Qt::AlignLeft;
    else if (p && p->Aliniere == 2)
        aspect.aliniere = Qt::AlignHCenter;
    else if (p && p->Aliniere == 3)
        aspect.aliniere = Qt::AlignRight;
    // Without a font, the weight, italic, typeface and charSet keep TAspectZona's defaults.
    if (!aspect.font)
        return aspect;
    // The weights 700 and 400 mean bold and normal. Bold 1 forces bold, 2 forces normal, and any
    // other value keeps the font's own weight.
    aspect.greutate = aspect.font->Bold() ? 700 : 400;
    if (p && p->Bold == 1)
        aspect.greutate = 700;
    else if (p && p->Bold == 2)
        aspect.greutate = 400;
    aspect.italic = aspect.font->Italic();
    if (p && p->Italic == 1)
        aspect.italic = true;
    else if (p && p->Italic == 2)
        aspect.italic = false;
    // A chosen system font name replaces the form font's name, while the character set still comes
    // from the form font.
    aspect.typeface = (p && !p->NumeFontSistem.isEmpty()) ? p->NumeFontSistem : aspect.font->FontName();
    aspect.charSet = aspect.font->CharSet();
    return aspect;
}
