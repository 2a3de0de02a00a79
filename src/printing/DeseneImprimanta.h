#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>

class QPainter;

// The pictures of the printer calibration and of the paper instructions, drawn
// as vectors into any rectangle, and the three test pictures printed on paper.

// The reference sheet the test pictures are placed on, in picture units.
inline constexpr QSize MarimeFoaieTest{677, 1073};
inline constexpr QSize MarimeSageata{344, 661};
inline constexpr QSize MarimeSageataHasurata{253, 584};
inline constexpr QSize MarimeLinii{452, 736};

// Where a test picture of that size lands on a printable page of that many
// pixels: centred on the reference sheet, stretched with the page.
QRect DreptunghiTest(const QSize& pagina, const QSize& imagine);

// Test 1 and 2: an arrow pointing up, solid or hatched; the hatched one, centred
// on the same sheet, falls inside the solid one. Stretched into the rectangle.
void DeseneazaSageata(QPainter& painter, const QRectF& dreptunghi, bool hasurata);
// Test 3: on a white ground, a horizontal bar at the top right and a vertical
// bar at the bottom left. Stretched into the rectangle.
void DeseneazaLinii(QPainter& painter, const QRectF& dreptunghi);

// A printer seen from the front, a sheet in its feeder.
void DeseneazaImprimanta(QPainter& painter, const QRectF& dreptunghi);
// A printer and a sheet marked with a red arrow, as the paper goes in feed mode
// 1 (from the top, arrow down), 2 (out at the front, arrow up), 3 (beside the
// printer, arrow down) or 4 (beside the printer, arrow up).
void DeseneazaModAlimentare(QPainter& painter, const QRectF& dreptunghi, int mod);
// A blank sheet of paper.
void DeseneazaCoala(QPainter& painter, const QRectF& dreptunghi);
// A sheet with a red arrow pointing up or down.
void DeseneazaCoalaCuSageata(QPainter& painter, const QRectF& dreptunghi, bool sus);
// A sheet carrying the first test arrow and the two bars of the third test as
// they came out: the horizontal one at the top or bottom, the vertical one on
// the left or right.
void DeseneazaRezultatLinii(QPainter& painter, const QRectF& dreptunghi, bool orizontalaJos, bool verticalaDreapta);
