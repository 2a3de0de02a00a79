#pragma once

#include "controls/KelColorVariation.h"

#include <QFont>

// The look of an edit control in one field state.
struct TKelTextEditStyle {
    TKelColorVariation BkColor{QPalette::Base};
    TKelColorVariation BorderColor{QPalette::Dark};
    TKelColorVariation FontColor{QPalette::Text};
    int BorderWidth = 1;
    QFont Font{QStringLiteral("Arial"), 9};
};
