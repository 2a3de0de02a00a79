#pragma once

#include <string>

class TDm;

// Everything the user tables and generators of the database of dm hold, one
// sorted line per row ("TABLE|value|value..."), for comparing two databases
// (a failed comparison shows the lines that differ).
std::string ContinutBaza(TDm& dm);
