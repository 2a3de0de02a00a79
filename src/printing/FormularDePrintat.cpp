/*
 * Holds a page's size in millimetres and its zoom, and turns them into dpi and screen pixels. Its
 * text areas are found among its children. Each size or zoom change emits Schimbata, and a zoom
 * change also makes each area re-place itself. PaginiFormular gathers a form's pages sorted by
 * name.
 */
#include "printing/FormularDePrintat.h"

#include "printing/FormularTextArea.h"
#include "printing/Geometrie.h"

#include <algorithm>

TFormularDePrintat::TFormularDePrintat(QObject* parent) : QObject(parent) {}

double TFormularDePrintat::Dpi() const { return Geometrie::DpiEcran(zoom_); }

QSize TFormularDePrintat::MarimePixeli() const
{
    return QSize(Geometrie::MmLaPixeli(latime_, Dpi()), Geometrie::MmLaPixeli(inaltime_, Dpi()));
}

std::vector<TFormularTextArea*> TFormularDePrintat::Zone() const
{
    std::vector<TFormularTextArea*> zone;
    for (QObject* copil : children()) {
        if (auto* zona = qobject_cast<TFormularTextArea*>(copil))
            zone.push_back(zona);
    }
    return zone;
}

void TFormularDePrintat::SetZoom(double zoom)
{
    // An unchanged zoom returns early, so areas are not re-placed for nothing.
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    emit Schimbata();
    for (TFormularTextArea* zona : Zone())
        zona->ZoomSchimbat();
}

void TFormularDePrintat::SetLatime(double mm)
{
    latime_ = mm;
    emit Schimbata();
}

void TFormularDePrintat::SetInaltime(double mm)
{
    inaltime_ = mm;
    emit Schimbata();
}

std::vector<TFormularDePrintat*> PaginiFormular(const QObject& formular)
{
    // The pages are named in their order (FormularDePrintat1 the front); a
    // search by type meets them in the order they were made.
    QList<TFormularDePrintat*> pagini = formular.findChildren<TFormularDePrintat*>();
    // Sorting by name puts FormularDePrintat1 before FormularDePrintat2. stable_sort keeps the
    // search order among pages with equal names.
    std::stable_sort(pagini.begin(), pagini.end(),
                     [](const QObject* a, const QObject* b) { return a->objectName() < b->objectName(); });
    return {pagini.begin(), pagini.end()};
}
