#pragma once

#include <QList>
#include <Qt>

class QWidget;

// Tab order by what the user sees: the controls of a window in the order they
// appear on screen, page after page of a tab widget, line by line from the top,
// left to right on a line. Tab and Shift+Tab walk this order round and round.
namespace OrdineFocus {

// Every shown, enabled control under radacina that takes the focus by Tab, in screen order.
QList<QWidget*> Controale(QWidget* radacina);

// Focuses a control, bringing its tab page to the front and scrolling it into view.
void Focuseaza(QWidget* control, Qt::FocusReason motiv);

// Moves the focus of radacina's window to the next (or previous) control under radacina,
// wrapping round at the ends; false when the focused widget is not one of them.
bool Muta(QWidget* radacina, bool inainte);

}
