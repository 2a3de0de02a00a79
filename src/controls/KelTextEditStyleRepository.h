#pragma once

#include "controls/KelTextEditStyle.h"

// The six looks of the edit controls, one per field state; all controls share one repository.
class TKelTextEditStyleRepository {
public:
    static const TKelTextEditStyleRepository& Shared();

    // States 0-2 are read-only (at rest, mouse over it, focused), 3-5 the same editable.
    const TKelTextEditStyle& ForState(int state) const;

    TKelTextEditStyle Cold, Hot, Hover, ReadOnlyCold, ReadOnlyHot, ReadOnlyHover;

private:
    TKelTextEditStyleRepository();
};
