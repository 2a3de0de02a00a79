#pragma once

#include <QRect>

class QWidget;

// Where windows go on the monitor under the mouse pointer.

// The window's rectangle centred on the work area; a window larger than the
// work area hangs over its right and bottom edges, never the left and top.
QRect Centrat(const QRect& zonaLucru, const QRect& fereastra);

// The main window: on a monitor under 1200 pixels high it takes the work area
// less 30 pixels (and is then maximised); otherwise it keeps its size.
struct TPotrivire {
    QRect geometrie;
    bool maximizata;
};
TPotrivire Potrivit(const QRect& ecran, const QRect& zonaLucru, const QRect& fereastra);

void CenterOnMonitor(QWidget* fereastra);
void FitToMonitor(QWidget* fereastra);
