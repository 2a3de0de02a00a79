#pragma once

#include "import/ImagineFoaie.h"
#include "import/MapareCamp.h"

#include <functional>
#include <optional>
#include <vector>

class TDm;

struct TRezultatImport {
    int preluati = 0;         // rows written (new or updated graduates)
    int faraCnp = 0;          // rows skipped because their CNP cell is empty
    int taiate = 0;           // values cut to the length their field keeps
    QStringList primeleTaiate;  // where the first few cut values were: "randul 7, coloana D"
    bool oprit = false;       // the run was stopped before its last row
};

// Writes the worksheet's rows as graduates, one transaction per row: a row whose
// CNP is stored updates that graduate, any other creates one with a full set of
// empty values; the mapped fields are then written, each value cut to the length
// its field keeps, and the graduate linked to the chosen school (none leaves
// existing links alone). Rows without a CNP are skipped and counted. A failing row
// leaves nothing and stops the run with a message naming its worksheet row and
// column; rows written before it stay. dupaRand, when given, hears the counts
// after every committed row and stops the run by returning false. randuriFoaie
// gives the worksheet row of each image row (by default its index + 1).
TRezultatImport ImportaElevi(TDm& dm, const TListaColoaneExcel& imagine, const QString& coloanaCnp,
                             const std::vector<TMapareCamp>& mapari, std::optional<int> idScoala,
                             const std::function<bool(const TRezultatImport&)>& dupaRand = {},
                             const QList<int>& randuriFoaie = {});

// The text a mapping writes for a row (rand: 0-based index in the image).
QString ValoareMapata(const TMapareCamp& mapare, const TListaColoaneExcel& imagine, int rand, const QString& cnp);

// The completion message; randuriFaraCnp are the worksheet rows left out for lack of a CNP.
QString MesajImport(const TRezultatImport& rezultat, const QList<int>& randuriFaraCnp = {});
