#pragma once

#include <QString>

class TCititorRegistru;

// The chosen worksheet's displayed texts as tab-separated lines, one line per row
// from the first row to the last one showing a text, each ending at its last
// text; a tab, newline, carriage return or backslash inside a text is written as
// \t, \n, \r or \\, so that a line is always a row.
QString TextFoaie(const TCititorRegistru& registru);
