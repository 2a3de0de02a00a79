#include "controls/KelBaseControl.h"

TKelBaseControl::TKelBaseControl(QWidget* parent)
    : QWidget(parent)
{
}

QString TKelBaseControl::Version() const
{
    return QStringLiteral("Kel Controls 0.5");
}

void TKelBaseControl::FocusNextControl()
{
    // The focus chain of the window holds every widget in tab order; walk it from this control.
    for (QWidget* next = nextInFocusChain(); next != window(); next = next->nextInFocusChain()) {
        if (next->parentWidget() == parentWidget() && next->isEnabled() && next->isVisible()
            && next->focusPolicy() != Qt::NoFocus) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
