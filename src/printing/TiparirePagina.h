#pragma once

#include "printing/ServiciiDesen.h"
#include "printing/ServiciiImprimanta.h"

#include <QRect>

class IServiciiDesen;
class TFormularDePrintat;
class TFormularTextArea;
struct TInfatisareZona;

// An area's box in device pixels: its millimetres plus the page offsets x, y
// and its customisation's half-millimetre shifts, measured from the sheet's
// physical corner with the device's own pixels per millimetre on each axis.
QRect DreptunghiImprimanta(const TFormularTextArea& zona, const TMasuriDispozitiv& d, double x, double y);

// The font an area's text is asked for on a device of that many dots per inch:
// its font's size, no taller than its box; roteste turns it upside down.
TCerereFont CerereZona(const TFormularTextArea& zona, const TInfatisareZona& infatisare, double dpi, bool roteste);

// Prints an area's text resting on the bottom of its box, its font fitted to
// the box; roteste turns the text and its place by 180 degrees about the
// centre of the sheet.
void TiparesteZona(const TFormularTextArea& zona, IServiciiDesen& servicii, const TMasuriDispozitiv& d,
                   bool roteste, double x, double y);

// Prints the texts of every area of a page (never its picture), with the page's
// own corrections added to the margins x, y (millimetres).
void TiparestePagina(const TFormularDePrintat& pagina, IServiciiDesen& servicii, const TMasuriDispozitiv& d,
                     bool roteste, double x, double y);
