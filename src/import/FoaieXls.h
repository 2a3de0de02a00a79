#pragma once

#include <QtGlobal>

class TCeluleFoaie;
class TFluxBiff;

// Reads the cell records of one worksheet of a BIFF8 stream, from its BOF record
// at `inceput` to its EOF, into `celule`: numbers (NUMBER, RK, MULRK) with their
// styles, texts (LABEL, RSTRING, LABELSST), booleans and errors (BOOLERR) and the
// cached results of formulas (a number, the text of the STRING record after it,
// a boolean, an error); blank cells are left out. `texteComune` is the number of
// shared strings a LABELSST may point to.
void CitesteFoaieXls(TFluxBiff& flux, quint32 inceput, qsizetype texteComune, TCeluleFoaie& celule);
