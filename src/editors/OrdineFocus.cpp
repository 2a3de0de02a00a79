#include "editors/OrdineFocus.h"

#include <QLayout>
#include <QScrollArea>
#include <QTabWidget>
#include <algorithm>

namespace {

void Aduna(QWidget* w, QList<QWidget*>& controale);

void AdunaDinAsezare(QLayout* asezare, QList<QWidget*>& controale)
{
    for (int i = 0; i < asezare->count(); ++i) {
        QLayoutItem* element = asezare->itemAt(i);
        if (QWidget* w = element->widget())
            Aduna(w, controale);
        else if (QLayout* interioara = element->layout())
            AdunaDinAsezare(interioara, controale);
    }
}

// What a widget holds, in screen order: its layout's order where it has one (the
// order it stacks and lines up its widgets in), otherwise the places of its children.
void AdunaContinut(QWidget* w, QList<QWidget*>& controale)
{
    if (auto* taburi = qobject_cast<QTabWidget*>(w)) {
        // Every page, the hidden ones too: Tab goes on to the next page.
        for (int i = 0; i < taburi->count(); ++i)
            AdunaContinut(taburi->widget(i), controale);
        return;
    }
    if (auto* derulare = qobject_cast<QScrollArea*>(w)) {
        if (derulare->widget())
            Aduna(derulare->widget(), controale);
        return;
    }
    if (w->layout()) {
        AdunaDinAsezare(w->layout(), controale);
        return;
    }
    QList<QWidget*> copii = w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    std::stable_sort(copii.begin(), copii.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (QWidget* copil : copii)
        Aduna(copil, controale);
}

void Aduna(QWidget* w, QList<QWidget*>& controale)
{
    if (w->isWindow() || w->isHidden() || !w->isEnabled())
        return;
    // A tab widget or a scroll area takes the focus for its own keys; Tab goes to what they hold.
    const bool cuPagini = qobject_cast<QTabWidget*>(w) || qobject_cast<QScrollArea*>(w);
    if (!cuPagini && (w->focusPolicy() & Qt::TabFocus))
        controale << w;
    else
        AdunaContinut(w, controale);
}

}

namespace OrdineFocus {

QList<QWidget*> Controale(QWidget* radacina)
{
    QList<QWidget*> controale;
    AdunaContinut(radacina, controale);
    return controale;
}

void Focuseaza(QWidget* control, Qt::FocusReason motiv)
{
    for (QWidget* w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* taburi = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < taburi->count(); ++i) {
                if (i == taburi->currentIndex() || !taburi->widget(i)->isAncestorOf(control))
                    continue;
                // The page put away must not hold the focus: hiding it would send the focus on by itself.
                if (QWidget* focus = control->window()->focusWidget())
                    focus->clearFocus();
                taburi->setCurrentIndex(i);
            }
        }
    }
    control->setFocus(motiv);
    for (QWidget* w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* derulare = qobject_cast<QScrollArea*>(w))
            derulare->ensureWidgetVisible(control);
    }
}

bool Muta(QWidget* radacina, bool inainte)
{
    const QList<QWidget*> controale = Controale(radacina);
    QWidget* focus = radacina->window()->focusWidget();
    const auto gasit = std::find_if(controale.begin(), controale.end(), [focus](QWidget* c) {
        return focus && (c == focus || c->isAncestorOf(focus));
    });
    if (gasit == controale.end())
        return false;
    const qsizetype numar = controale.size();
    const qsizetype urmator = ((gasit - controale.begin()) + (inainte ? 1 : -1) + numar) % numar;
    Focuseaza(controale[urmator], inainte ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

}
