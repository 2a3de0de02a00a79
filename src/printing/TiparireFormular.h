#pragma once

#include "printing/TiparireLot.h"

#include <optional>

class QWidget;
class TAllStuffReg;
class TInsertPaperForm;
class TPrintMerovat;

// "Tipareste": prints the texts of the preview's active page on the printer
// that was calibrated, after the user has put the sheet in and confirmed the
// margins.
void TiparesteFormular(TPrintMerovat& fereastra);

// Makes current the printer the calibration was made on; one no longer
// installed is named and the wizard offered. False when there is nothing
// calibrated to print on.
bool ImprimantaCalibrata(QWidget* parinte);

// The insert-paper dialog for page 0 (front) or 1 (back): where the page goes
// on the sheet, the margins confirmed kept in setari; nothing when given up.
std::optional<TAsezarePagina> AsezareDinDialog(TInsertPaperForm& dialog, int pagina, TAllStuffReg& setari);
