#pragma once

#include "printing/TiparireLot.h"

#include <QString>
#include <vector>

class QObject;
class QWidget;
class TDm;

// "Tipareste selectia": the selected graduates' certificates as one run. The
// dialog chooses where and which pages; the check pass names the graduates
// that would not print well and lets the user go on without them; a PDF file
// gets each graduate's pages in list order; a printer gets every front as one
// job, then, after the insert-paper dialog has the stack turned, every back in
// the same order. The closing message names who was printed. formular is the
// form's layout, filled here graduate after graduate.
void TiparesteSelectia(TDm& dm, QObject& formular, const std::vector<TElevLot>& elevi, QWidget* parinte);

// The closing message of a run over elevi: the first tiparite were printed
// whole, the next up to doarFata only on their front.
QString MesajTiparire(const std::vector<TElevLot>& elevi, int tiparite, int doarFata);
