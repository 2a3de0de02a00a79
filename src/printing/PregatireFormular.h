#pragma once

#include "printing/TiparireLot.h"

#include <vector>

class TButonFormular;
class TDm;

// The print button's action: builds its form's preview window once, fills it
// with the selected graduate's values and shows it.
void PregatesteFormular(TButonFormular& buton, TDm& dm);

// "Tipareste selectia" for the button's form: the graduates' pages printed as
// one run, drawn from the form's layout with no window.
void TiparesteSelectiaFormular(TButonFormular& buton, TDm& dm, const std::vector<TElevLot>& elevi);
