/*
 * Keeps an area's box in millimetres and derives its pixel box from the parent page's dpi. A view
 * reports a resized pixel box through PixeliSchimbati, which either takes it as new millimetres or
 * puts the view back. The area registers with its font so that font changes, and the font's
 * destruction, reach it. DeseneazaPeEcran takes the customised look, fits the text through
 * TServiciiDesenQt, then draws the border and base lines the page asks for.
 */
#include "printing/FormularTextArea.h"

#include "printing/FontFormular.h"
#include "printing/FormularDePrintat.h"
#include "printing/Geometrie.h"
#include "printing/InfatisareZona.h"
#include "printing/ListaParticularizareTextArea.h"
#include "printing/ServiciiDesenQt.h"
#include "printing/VerificareLot.h"

#include <QPainter>

TFormularTextArea::TFormularTextArea(QObject* parent) : QObject(parent) {}

TFormularTextArea::~TFormularTextArea()
{
    // Leaving the font's list keeps the font from calling a destroyed area.
    if (font_)
        font_->Scoate(this);
}

TFormularDePrintat* TFormularTextArea::Pagina() const { return qobject_cast<TFormularDePrintat*>(parent()); }

// With no page as parent, the area falls back to 96 dpi, and p_zoom falls back to 100.
double TFormularTextArea::p_dpi() const { return Pagina() ? Pagina()->Dpi() : 96.0; }

double TFormularTextArea::p_zoom() const { return Pagina() ? Pagina()->Zoom() : 100.0; }

void TFormularTextArea::Set_Top(double mm)
{
    // The setters do nothing while PixeliSchimbati is writing the box (dimensioneaza_ true).
    if (!dimensioneaza_)
        top_ = mm;
}

void TFormularTextArea::Set_Left(double mm)
{
    if (!dimensioneaza_)
        left_ = mm;
}

void TFormularTextArea::Set_Width(double mm)
{
    if (!dimensioneaza_)
        width_ = mm;
}

void TFormularTextArea::Set_Height(double mm)
{
    if (!dimensioneaza_)
        height_ = mm;
}

void TFormularTextArea::SetText(const QString& text)
{
    text_ = text;
    emit Schimbata();
}

void TFormularTextArea::SetFont(TFontFormular* font)
{
    // The area leaves the old font before joining the new one, so only the current font repaints
    // it; a null font leaves it with none.
    if (font_)
        font_->Scoate(this);
    font_ = font;
    if (font_)
        font_->Inregistreaza(this);
    emit Schimbata();
}

void TFormularTextArea::FontDistrus()
{
    font_ = nullptr;
    emit Schimbata();
}

void TFormularTextArea::SetVizibila(bool vizibila)
{
    vizibila_ = vizibila;
    emit Schimbata();
}

QRect TFormularTextArea::CutiePixeli() const
{
    const double dpi = p_dpi();
    // Each side is truncated on its own: at 96 dpi a left of 10 mm gives trunc(37.79) = 37 pixels.
    return QRect(Geometrie::MmLaPixeli(left_, dpi), Geometrie::MmLaPixeli(top_, dpi), Geometrie::MmLaPixeli(width_, dpi),
                 Geometrie::MmLaPixeli(height_, dpi));
}

void TFormularTextArea::AsazaDinMilimetri() { emit Reasezata(); }

void TFormularTextArea::ZoomSchimbat()
{
    AsazaDinMilimetri();
    emit Schimbata();
}

void TFormularTextArea::PixeliSchimbati(const QRect& cutie)
{
    // A ZoomLock of 0 means no zoom is recorded yet, so that change is accepted. With ZoomLock 100
    // at zoom 150, the pixels are dropped and the box is put back from millimetres. Otherwise the
    // pixels become millimetres and ZoomLock records the current zoom.
    if (p_zoom() != ZoomLock && ZoomLock != 0) {
        AsazaDinMilimetri();
    } else {
        const double dpi = p_dpi();
        dimensioneaza_ = true;
        top_ = Geometrie::PixeliLaMm(cutie.y(), dpi);
        left_ = Geometrie::PixeliLaMm(cutie.x(), dpi);
        width_ = Geometrie::PixeliLaMm(cutie.width(), dpi);
        height_ = Geometrie::PixeliLaMm(cutie.height(), dpi);
        dimensioneaza_ = false;
        ZoomLock = p_zoom();
    }
    emit Schimbata();
}

TInfatisareZona TFormularTextArea::Infatisare() const
{
    return InfatisareEfectiva(text_, font_, Alignment, Particularizare(*this, false));
}

void TFormularTextArea::DeseneazaPeEcran(QPainter& p, const QSize& marime, const QColor& evidentiere,
                                         const QColor& culoareText) const
{
    const TInfatisareZona infatisare = Infatisare();
    const TFormularDePrintat* pagina = Pagina();
    const QRect cutie(QPoint(0, 0), marime);
    if (!pagina || !pagina->TextAreaTransparent)
        p.fillRect(cutie, Qt::white);
    if (evidentiere.isValid())
        p.fillRect(cutie, evidentiere);
    int descent = 0;
    bool preaMic = false;
    if (infatisare.font) {
        TServiciiDesenQt servicii(p);
        TCerereFont cerere{infatisare.typeface, std::max(1, Geometrie::MmLaPixeli(infatisare.font->Size(), p_dpi())),
                           infatisare.greutate, infatisare.italic, infatisare.charSet, 0};
        const TPotrivire potrivire = PotrivesteText(servicii, cerere, infatisare.text, cutie.width());
        // Text is flagged only when it was shrunk below the requested cell height and below
        // MarimeMinimaPuncte; at 96 dpi, 12 pixels is 12 × 72 / 96 = 9 points.
        preaMic = potrivire.inaltime < cerere.inaltimeCelula
                  && potrivire.inaltime * 72.0 / p_dpi() < MarimeMinimaPuncte;
        descent = servicii.Descent();
        int x = 0;
        if (infatisare.aliniere & Qt::AlignRight)
            x = cutie.width() - potrivire.marime.width();
        else if (infatisare.aliniere & Qt::AlignHCenter)
            x = (cutie.width() - potrivire.marime.width()) / 2;
        // The text sits on the bottom of the box. So the base lines measure from that bottom edge
        // less the descent, which stays 0 without a font.
        servicii.DeseneazaText(QPoint(x, cutie.height() - potrivire.marime.height()), cutie, infatisare.text,
                               culoareText);
    }
    if (preaMic) {
        // A text that only fits in letters too small to read is framed in red.
        p.setPen(QPen(Qt::red, 2));
        p.drawRect(cutie.adjusted(1, 1, -1, -1));
    }
    if (!pagina)
        return;
    if (pagina->TextAreaWithBorder) {
        p.setPen(Qt::black);
        p.drawRect(0, 0, cutie.width() - 1, cutie.height() - 1);
    }
    const int y = cutie.height() - descent;
    if (pagina->TextAreaBaseLine1) {
        p.setPen(pagina->TextAreaBaseLine1_color);
        p.drawLine(0, y, cutie.width() - 1, y);
    }
    if (pagina->TextAreaBaseLine2) {
        // The second base line lies TextAreaBaseLine2_delta millimetres below the first, converted
        // at the page's dpi.
        const int y2 = y + Geometrie::MmLaPixeli(pagina->TextAreaBaseLine2_delta, pagina->Dpi());
        p.setPen(pagina->TextAreaBaseLine2_color);
        p.drawLine(0, y2, cutie.width() - 1, y2);
    }
}
