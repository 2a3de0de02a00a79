/*
 * Draws a form page's text areas on a printer. Each area's box in millimetres becomes device
 * pixels using the device's resolution on each axis. The font is requested at the sheet's dots per
 * inch, capped by the box height, and then fitted to the box width. The text is aligned and set on
 * the box's bottom, and when rotated it is mirrored through the centre of the printable area.
 */
#include "printing/TiparirePagina.h"

#include "printing/InfatisareZona.h"
#include "printing/FontFormular.h"
#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "printing/ListaParticularizareTextArea.h"
#include "printing/ServiciiDesen.h"

#include <cmath>

namespace {

// Printer pixels round to the nearest integer, halves to the even neighbour.
int Rotunjit(double valoare) { return static_cast<int>(std::nearbyint(valoare)); }

// The sheet's physical height is taken as 210 mm (landscape A4): 8.2677 inches.
constexpr double inaltimeFoaieInch = 8.26771653543307;

}

QRect DreptunghiImprimanta(const TFormularTextArea& zona, const TMasuriDispozitiv& d, double x, double y)
{
    // Pixels per millimetre on each axis are HORZRES pixels over HORZSIZE millimetres; for example
    // 3508 over 297 gives about 11.81.
    const double kx = static_cast<double>(d.HORZRES) / d.HORZSIZE;
    const double ky = static_cast<double>(d.VERTRES) / d.VERTSIZE;
    const TParticularizareTextArea* p = Particularizare(zona, false);
    // A customisation's shift moves the area by half its value in millimetres, so a shift of 3
    // moves it 1.5 mm.
    const double xmm = zona._Left() + x + (p ? 0.5 * p->DeplasareOrizontala : 0);
    const double ymm = zona._Top() + y + (p ? 0.5 * p->DeplasareVerticala : 0);
    // Removing the physical offset makes the position count from the printable corner rather than
    // from the sheet's corner.
    const int stanga = Rotunjit(xmm * kx) - d.PHYSICALOFFSETX;
    const int sus = Rotunjit(ymm * ky) - d.PHYSICALOFFSETY;
    // Width and height are scaled and rounded on their own, so the box's size does not depend on
    // where the box lands.
    return QRect(QPoint(stanga, sus), QPoint(stanga + Rotunjit(zona._Width() * kx), sus + Rotunjit(zona._Height() * ky)));
}

TCerereFont CerereZona(const TFormularTextArea& zona, const TInfatisareZona& infatisare, double dpi, bool roteste)
{
    // Height in pixels is the millimetre size times dpi over 25.4, truncated, at least 1, and no
    // taller than the box. At 600 dpi a 5 mm font gives 118, but a 4 mm box caps it at 94.
    const int inaltime = std::min(std::max(1, static_cast<int>(std::trunc(infatisare.font->Size() * dpi / 25.4))),
                                  static_cast<int>(std::trunc(zona._Height() * dpi / 25.4)));
    return {infatisare.typeface, inaltime, infatisare.greutate, infatisare.italic, infatisare.charSet, roteste ? 1800 : 0};
}

void TiparesteZona(const TFormularTextArea& zona, IServiciiDesen& servicii, const TMasuriDispozitiv& d,
                   bool roteste, double x, double y)
{
    const TInfatisareZona infatisare = zona.Infatisare();
    // An area whose appearance has no font draws nothing.
    if (!infatisare.font)
        return;
    QRect cutie = DreptunghiImprimanta(zona, d, x, y);
    // The dpi is the physical height in pixels over the sheet height in inches; for example 4961
    // over 8.2677 gives about 600.
    const TCerereFont cerere = CerereZona(zona, infatisare, d.PHYSICALHEIGHT / inaltimeFoaieInch, roteste);
    const TPotrivire potrivire = PotrivesteText(servicii, cerere, infatisare.text, cutie.width());
    const int cx = potrivire.marime.width();
    // The text's top is set so that its measured height ends on the box's bottom edge.
    int y0 = cutie.top() + cutie.height() - potrivire.marime.height();
    int x0 = cutie.left();
    // Right alignment wins over centring, and with neither the text starts at the left edge.
    // Centring halves the spare width with integer division: a 1001-pixel box and 600-pixel text
    // start 200 in.
    if (infatisare.aliniere & Qt::AlignRight)
        x0 = cutie.left() + cutie.width() - cx;
    else if (infatisare.aliniere & Qt::AlignHCenter)
        x0 = cutie.left() + (cutie.width() - cx) / 2;
    if (roteste) {
        // Turned about the centre of the physical sheet.
        const int pw = d.PHYSICALWIDTH - 2 * d.PHYSICALOFFSETX;
        const int ph = d.PHYSICALHEIGHT - 2 * d.PHYSICALOFFSETY;
        // Each coordinate is reflected within the printable width and height, so a point 100
        // pixels from the left ends 100 from the right. The box is rebuilt from its reflected
        // opposite corners so that it stays well formed.
        y0 = ph - y0;
        x0 = pw - x0;
        cutie = QRect(QPoint(pw - cutie.right(), ph - cutie.bottom()), QPoint(pw - cutie.left(), ph - cutie.top()));
    }
    servicii.DeseneazaText(QPoint(x0, y0), cutie, infatisare.text, Qt::black);
}

void TiparestePagina(const TFormularDePrintat& pagina, IServiciiDesen& servicii, const TMasuriDispozitiv& d,
                     bool roteste, double x, double y)
{
    x += pagina.DeltaStanga;
    // The page's corrections are added once here, and every area then uses the same offsets.
    y += pagina.DeltaSus;
    for (const TFormularTextArea* zona : pagina.Zone())
        TiparesteZona(*zona, servicii, d, roteste, x, y);
}
