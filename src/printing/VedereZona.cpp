/*
 * A child widget that shows one text area on the page view. Its geometry follows the area's pixel
 * box. Moves and resizes made from outside are reported back to the area, while those caused by
 * Asaza itself are held back by zoomeaza_. Hovering highlights the area, and a left click released
 * inside opens the customisation editor.
 */
#include "printing/VedereZona.h"

#include "common/Mesaje.h"
#include "printing/EditareParticularizare.h"
#include "printing/FormularTextArea.h"

#include <QMouseEvent>
#include <QPainter>

TVedereZona::TVedereZona(TFormularTextArea& zona, QWidget* parent) : QWidget(parent), zona_(zona)
{
    setObjectName(zona.objectName());
    setCursor(Qt::PointingHandCursor);
    Asaza();
    setVisible(zona.Vizibila());
    connect(&zona, &TFormularTextArea::Reasezata, this, &TVedereZona::Asaza);
    connect(&zona, &TFormularTextArea::Schimbata, this, [this] {
        setVisible(zona_.Vizibila());
        update();
    });
    // A view never outlives what it shows.
    connect(&zona, &QObject::destroyed, this, [this] { delete this; });
}

void TVedereZona::Asaza()
{
    // The flag is raised while setGeometry runs, so move and resize events handled during that
    // call are not reported back to the area.
    zoomeaza_ = true;
    setGeometry(zona_.CutiePixeli());
    zoomeaza_ = false;
}

void TVedereZona::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CandSeSchimbaPixelii();
}

void TVedereZona::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    CandSeSchimbaPixelii();
}

void TVedereZona::CandSeSchimbaPixelii()
{
    if (!zoomeaza_)
        zona_.PixeliSchimbati(geometry());
}

void TVedereZona::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // When hovered, the area is drawn in the palette's highlight colours; otherwise it gets a
    // default-constructed background colour and black text.
    zona_.DeseneazaPeEcran(p, size(), hot_ ? palette().color(QPalette::Highlight) : QColor(),
                           hot_ ? palette().color(QPalette::HighlightedText) : QColor(Qt::black));
}

void TVedereZona::SetHot(bool hot)
{
    hot_ = hot;
    update();
}

void TVedereZona::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    SetHot(true);
}

void TVedereZona::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    SetHot(false);
}

void TVedereZona::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Only a left-button release inside the widget counts, so dragging off before releasing opens
    // nothing; the editor runs inside Mesaje::Protejat.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Mesaje::Protejat([this] { EditeazaParticularizare(zona_, this); });
}
