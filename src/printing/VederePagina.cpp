/*
 * A widget showing one form page. Its fixed size always equals the page's pixel size, and it
 * creates a child view for each text area. It paints the page's background picture scaled to that
 * size and caches the result in fundal_. A change to the page resizes and repaints the widget, and
 * destroying the page deletes it.
 */
#include "printing/VederePagina.h"

#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "printing/VedereZona.h"

#include <QPaintEvent>
#include <QPainter>

TVederePagina::TVederePagina(TFormularDePrintat& pagina, QWidget* parent) : QWidget(parent), pagina_(pagina)
{
    setObjectName(pagina.objectName());
    AplicaMarimea();
    // The area views are children of this widget, which lets Vedere find them among its children.
    for (TFormularTextArea* zona : pagina.Zone())
        new TVedereZona(*zona, this);
    connect(&pagina, &TFormularDePrintat::Schimbata, this, [this] {
        AplicaMarimea();
        update();
    });
    // A view never outlives what it shows.
    connect(&pagina, &QObject::destroyed, this, [this] { delete this; });
}

TVedereZona* TVederePagina::Vedere(const TFormularTextArea* zona) const
{
    for (QObject* copil : children()) {
        if (auto* vedere = qobject_cast<TVedereZona*>(copil); vedere && &vedere->Zona() == zona)
            return vedere;
    }
    return nullptr;
}

void TVederePagina::AplicaMarimea() { setFixedSize(pagina_.MarimePixeli()); }

void TVederePagina::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Any resize made from outside is undone by applying the page's size again.
    AplicaMarimea();
}

void TVederePagina::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (pagina_.BkImage.isNull()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    // The picture is scaled again only when the widget's size has changed, for example after a
    // zoom; each paint copies just the exposed rectangle.
    if (fundal_.size() != size())
        fundal_ = QPixmap::fromImage(pagina_.BkImage.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.drawPixmap(event->rect(), fundal_, event->rect());
}
