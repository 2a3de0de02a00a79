/*
 * Places windows on the monitor under the mouse pointer, or on the primary screen when no screen
 * is under it. Centrat and Potrivit only compute rectangles; CenterOnMonitor and FitToMonitor read
 * the screen and apply the result to a widget.
 */
#include "app/AsezareFerestre.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QScreen* EcranulCursorului()
{
    QScreen* ecran = QGuiApplication::screenAt(QCursor::pos());
    return ecran ? ecran : QGuiApplication::primaryScreen();
}

}

QRect Centrat(const QRect& zonaLucru, const QRect& fereastra)
{
    // Right and bottom are exclusive here, as on the platform the program came from.
    const int dreapta = zonaLucru.x() + zonaLucru.width();
    const int jos = zonaLucru.y() + zonaLucru.height();
    // Example: with a work area at x 0 and 1920 wide, a 2000-wide window gives (1920-2000)/2 =
    // -40. The clamp below turns that into 0, so the overflow goes to the right.
    int stanga = zonaLucru.x() + (dreapta - zonaLucru.x() - fereastra.width()) / 2;
    int sus = zonaLucru.y() + (jos - zonaLucru.y() - fereastra.height()) / 2;
    stanga = std::max(stanga, zonaLucru.x());
    sus = std::max(sus, zonaLucru.y());
    return QRect(stanga, sus, fereastra.width(), fereastra.height());
}

TPotrivire Potrivit(const QRect& ecran, const QRect& zonaLucru, const QRect& fereastra)
{
    QRect geometrie = fereastra;
    // This tests the whole screen's height, not the work area's. Example: a 1080-pixel screen
    // gives a window inset by 15 pixels on every side of the work area.
    const bool mic = ecran.height() < 1200;
    if (mic)
        geometrie = QRect(zonaLucru.x() + 15, zonaLucru.y() + 15, zonaLucru.width() - 30, zonaLucru.height() - 30);
    return {Centrat(zonaLucru, geometrie), mic};
}

void CenterOnMonitor(QWidget* fereastra)
{
    QScreen* ecran = EcranulCursorului();
    if (!ecran)
        return;
    // Only the position changes; the window keeps its size.
    const QRect tinta = Centrat(ecran->availableGeometry(), QRect(fereastra->pos(), fereastra->size()));
    fereastra->move(tinta.topLeft());
}

void FitToMonitor(QWidget* fereastra)
{
    QScreen* ecran = EcranulCursorului();
    if (!ecran)
        return;
    const TPotrivire p = Potrivit(ecran->geometry(), ecran->availableGeometry(), fereastra->geometry());
    fereastra->resize(p.geometrie.size());
    fereastra->move(p.geometrie.topLeft());
    if (p.maximizata)
        fereastra->setWindowState(fereastra->windowState() | Qt::WindowMaximized);
}
