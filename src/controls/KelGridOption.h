#pragma once

#include <QFlags>

// Options of the virtual grid: select whole lines, hide the vertical or the horizontal grid lines.
enum class TKelGridOption {
    goSelectezLinia = 0x1,
    goNuAfisezLiniiVerticale = 0x2,
    goNuAfisezLiniiOrizontale = 0x4,
};
Q_DECLARE_FLAGS(TKelGridOptions, TKelGridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKelGridOptions)
