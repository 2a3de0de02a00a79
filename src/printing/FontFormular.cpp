/*
 * Keeps a font's settings and the list of text areas that use it. Each setter stores its value and
 * tells every registered area to repaint. The destructor tells each area to drop its pointer.
 * Areas join with Inregistreaza and leave with Scoate, and joining twice is ignored.
 */
#include "printing/FontFormular.h"

#include "printing/FormularTextArea.h"

#include <algorithm>

TFontFormular::TFontFormular(QObject* parent) : QObject(parent) {}

TFontFormular::~TFontFormular()
{
    // Moving the list out first leaves zone_ empty, so nothing an area does while it is being told
    // can change the vector being walked.
    const std::vector<TFormularTextArea*> zone = std::move(zone_);
    for (TFormularTextArea* zona : zone)
        zona->FontDistrus();
}

void TFontFormular::SetFontName(const QString& valoare)
{
    fontName_ = valoare;
    Schimbat();
}

void TFontFormular::SetCodePage(int valoare)
{
    codePage_ = valoare;
    Schimbat();
}

void TFontFormular::SetCharSet(int valoare)
{
    charSet_ = valoare;
    Schimbat();
}

void TFontFormular::SetSize(double valoare)
{
    size_ = valoare;
    Schimbat();
}

void TFontFormular::SetBold(bool valoare)
{
    bold_ = valoare;
    Schimbat();
}

void TFontFormular::SetItalic(bool valoare)
{
    italic_ = valoare;
    Schimbat();
}

QString TFontFormular::Descriere() const
{
    return DescrierePentruEditor.isEmpty() ? objectName() : DescrierePentruEditor;
}

void TFontFormular::Inregistreaza(TFormularTextArea* zona)
{
    if (std::find(zone_.begin(), zone_.end(), zona) == zone_.end())
        zone_.push_back(zona);
}

void TFontFormular::Scoate(TFormularTextArea* zona)
{
    zone_.erase(std::remove(zone_.begin(), zone_.end(), zona), zone_.end());
}

void TFontFormular::Schimbat()
{
    for (TFormularTextArea* zona : zone_)
        zona->FontSchimbat();
}
