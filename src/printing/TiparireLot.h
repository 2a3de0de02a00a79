#pragma once

#include "printing/AllStuffReg.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

class IServiciiImprimanta;
class QObject;
class TDm;
class TFormularDePrintat;

// A graduate of a whole-class run: its id and its line in the student list.
struct TElevLot {
    int id;
    QString nume;
};

// Where a page lands on the sheet: margins in millimetres, turned by 180° or not.
struct TAsezarePagina {
    double stanga = 0;
    double sus = 0;
    bool roteste = false;
};

// The pages of each graduate a run prints.
enum class TPaginiLot { Fata, Verso, Ambele };
// The page numbers of a choice: 0 front, 1 back.
std::vector<int> NumerePagini(TPaginiLot pagini);

// The placement of both pages in a PDF file: the stored calibration when it was
// made on "Fisier PDF", otherwise upright pages with no margins.
std::array<TAsezarePagina, 2> AsezariPdf(const TSetariTiparire& setari);

// Told before each page (graduate k from 0, page 0 or 1); false ends the job
// there, after the page drawn last. A job always holds its first page.
using TContinuareLot = std::function<bool(int elev, int pagina)>;

// One print job on the current printer: graduate after graduate in the given
// order, its form (a layout, no window needed) filled with its values and the chosen pages drawn as the
// single print draws them. Gives back how many graduates had every chosen page drawn.
int TiparesteLucrare(TDm& dm, QObject& formular, IServiciiImprimanta& imprimanta, const QString& titlu,
                     const std::vector<TElevLot>& elevi, const std::vector<int>& pagini,
                     const std::array<TAsezarePagina, 2>& asezari, const TContinuareLot& continua);
