#include "printing/FormularDePrintat.h"

#include "printing/FormularTextArea.h"
#include "printing/Geometrie.h"

#include <QPaintEvent>
#include <QPainter>

TFormularDePrintat::TFormularDePrintat(QWidget* parent) : QWidget(parent) { AplicaMarimea(); }

double TFormularDePrintat::Dpi() const { return Geometrie::DpiEcran(zoom_); }

void TFormularDePrintat::SetZoom(double zoom)
{
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    AplicaMarimea();
    for (QObject* copil : children()) {
        if (auto* zona = qobject_cast<TFormularTextArea*>(copil))
            zona->ZoomSchimbat();
    }
    update();
}

void TFormularDePrintat::SetLatime(double mm)
{
    latime_ = mm;
    AplicaMarimea();
}

void TFormularDePrintat::SetInaltime(double mm)
{
    inaltime_ = mm;
    AplicaMarimea();
}

void TFormularDePrintat::AplicaMarimea()
{
    setFixedSize(Geometrie::MmLaPixeli(latime_, Dpi()), Geometrie::MmLaPixeli(inaltime_, Dpi()));
}

void TFormularDePrintat::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    AplicaMarimea();
}

void TFormularDePrintat::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (BkImage.isNull()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    if (fundal_.size() != size())
        fundal_ = QPixmap::fromImage(BkImage.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.drawPixmap(event->rect(), fundal_, event->rect());
}
