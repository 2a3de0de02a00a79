#include "printing/FormularTextArea.h"

#include "common/Mesaje.h"
#include "printing/InfatisareZona.h"
#include "printing/EditareParticularizare.h"
#include "printing/FontFormular.h"
#include "printing/FormularDePrintat.h"
#include "printing/Geometrie.h"
#include "printing/ListaParticularizareTextArea.h"
#include "printing/ServiciiDesenQt.h"
#include "printing/VerificareLot.h"

#include <QMouseEvent>
#include <QPainter>

TFormularTextArea::TFormularTextArea(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

TFormularTextArea::~TFormularTextArea()
{
    if (font_)
        font_->Scoate(this);
}

TFormularDePrintat* TFormularTextArea::Pagina() const { return qobject_cast<TFormularDePrintat*>(parentWidget()); }

double TFormularTextArea::p_dpi() const { return Pagina() ? Pagina()->Dpi() : 96.0; }

double TFormularTextArea::p_zoom() const { return Pagina() ? Pagina()->Zoom() : 100.0; }

void TFormularTextArea::Set_Top(double mm)
{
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
    update();
}

void TFormularTextArea::SetFont(TFontFormular* font)
{
    if (font_)
        font_->Scoate(this);
    font_ = font;
    if (font_)
        font_->Inregistreaza(this);
    update();
}

void TFormularTextArea::AsazaDinMilimetri()
{
    const double dpi = p_dpi();
    zoomeaza_ = true;
    setGeometry(Geometrie::MmLaPixeli(left_, dpi), Geometrie::MmLaPixeli(top_, dpi),
                Geometrie::MmLaPixeli(width_, dpi), Geometrie::MmLaPixeli(height_, dpi));
    zoomeaza_ = false;
}

void TFormularTextArea::ZoomSchimbat()
{
    AsazaDinMilimetri();
    update();
}

void TFormularTextArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CandSeSchimbaPixelii();
}

void TFormularTextArea::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    CandSeSchimbaPixelii();
}

// A pixel box changed by anything but the zoom: at another zoom than the one the
// millimetres were taken at, the change is taken back; otherwise it becomes the
// new millimetre box.
void TFormularTextArea::CandSeSchimbaPixelii()
{
    if (zoomeaza_ || seIncarca_)
        return;
    if (p_zoom() != ZoomLock && ZoomLock != 0) {
        AsazaDinMilimetri();
    } else {
        const double dpi = p_dpi();
        dimensioneaza_ = true;
        top_ = Geometrie::PixeliLaMm(y(), dpi);
        left_ = Geometrie::PixeliLaMm(x(), dpi);
        width_ = Geometrie::PixeliLaMm(width(), dpi);
        height_ = Geometrie::PixeliLaMm(height(), dpi);
        dimensioneaza_ = false;
        ZoomLock = p_zoom();
    }
    update();
}

TInfatisareZona TFormularTextArea::Infatisare() const
{
    return InfatisareEfectiva(text_, font_, Alignment, Particularizare(*this, false));
}

void TFormularTextArea::paintEvent(QPaintEvent*)
{
    const TInfatisareZona infatisare = Infatisare();
    const TFormularDePrintat* pagina = Pagina();
    QPainter p(this);
    if (!pagina || !pagina->TextAreaTransparent)
        p.fillRect(rect(), Qt::white);
    QColor culoareText = Qt::black;
    if (hot_) {
        p.fillRect(rect(), palette().color(QPalette::Highlight));
        culoareText = palette().color(QPalette::HighlightedText);
    }
    int descent = 0;
    bool preaMic = false;
    if (infatisare.font) {
        TServiciiDesenQt servicii(p);
        TCerereFont cerere{infatisare.typeface, std::max(1, Geometrie::MmLaPixeli(infatisare.font->Size(), p_dpi())),
                           infatisare.greutate, infatisare.italic, infatisare.charSet, 0};
        const TPotrivire potrivire = PotrivesteText(servicii, cerere, infatisare.text, width());
        preaMic = potrivire.inaltime < cerere.inaltimeCelula
                  && potrivire.inaltime * 72.0 / p_dpi() < MarimeMinimaPuncte;
        descent = servicii.Descent();
        int x = 0;
        if (infatisare.aliniere & Qt::AlignRight)
            x = width() - potrivire.marime.width();
        else if (infatisare.aliniere & Qt::AlignHCenter)
            x = (width() - potrivire.marime.width()) / 2;
        servicii.DeseneazaText(QPoint(x, height() - potrivire.marime.height()), rect(), infatisare.text, culoareText);
    }
    if (preaMic) {
        // A text that only fits in letters too small to read is framed in red.
        p.setPen(QPen(Qt::red, 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    if (!pagina)
        return;
    if (pagina->TextAreaWithBorder) {
        p.setPen(Qt::black);
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
    const int y = height() - descent;
    if (pagina->TextAreaBaseLine1) {
        p.setPen(pagina->TextAreaBaseLine1_color);
        p.drawLine(0, y, width() - 1, y);
    }
    if (pagina->TextAreaBaseLine2) {
        const int y2 = y + Geometrie::MmLaPixeli(pagina->TextAreaBaseLine2_delta, pagina->Dpi());
        p.setPen(pagina->TextAreaBaseLine2_color);
        p.drawLine(0, y2, width() - 1, y2);
    }
}

void TFormularTextArea::SetHot(bool hot)
{
    hot_ = hot;
    update();
}

void TFormularTextArea::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    SetHot(true);
}

void TFormularTextArea::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    SetHot(false);
}

void TFormularTextArea::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Mesaje::Protejat([this] { EditeazaParticularizare(*this); });
}
