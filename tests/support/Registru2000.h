#pragma once

#include "import/ImagineFoaie.h"
#include "import/MapareCamp.h"

#include <vector>

// The 2,000-row import workbook made at build time (tests/date/import2000.py):
// CNP in column A, "POPESCU ION <row>" in B, then an article, three tests with
// their grades and the average.
namespace Registru2000 {
QString Cale();
// The same sheet saved as .xlsx.
QString CaleXlsx();
// Every row under the header of the workbook at `cale`, column by column, as the
// import run takes them (the wizard's own scans stop after 999 rows).
TListaColoaneExcel Imagine(const QString& cale = Cale());
// Ten mapped fields: the name split in two, the article, the tests, the grades
// and the average.
std::vector<TMapareCamp> Mapari();
}
