#pragma once

#include <optional>

// "merovat --foaie FISIER [NUMAR_FOAIE]" prints what the import sees on the
// worksheet (counted from 1, hidden ones too; 1 by default) as tab-separated
// lines; "merovat --foaie FISIER --foi" lists the worksheet names, one a line.
// Needs no window, database or display. Returns the exit code (2 with a Romanian
// message on standard error when the file cannot be read), or nothing when the
// command line is not this command.
std::optional<int> ComandaFoaie(int argc, char* argv[]);
