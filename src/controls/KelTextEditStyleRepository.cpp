/*
 * Builds the six edit looks once, on first use, and hands out one of them by field state number.
 * Each look starts from the defaults of TKelTextEditStyle, and the constructor overrides only some
 * background colours, border colours and one border width. Callers go through Shared, so every
 * control reads the same instance.
 */
#include "controls/KelTextEditStyleRepository.h"

#include "common/EMerovat.h"

#include <QGuiApplication>
#include <algorithm>

const TKelTextEditStyleRepository& TKelTextEditStyleRepository::Shared()
{
    // A function-local static is built on the first call and then kept until the program ends; its
    // private constructor is reachable here only.
    static const TKelTextEditStyleRepository repository;
    return repository;
}

TKelTextEditStyleRepository::TKelTextEditStyleRepository()
{
    // A fixed colour, taken once: the window colour with a touch less blue.
    QColor coldBackground = QGuiApplication::palette().color(QPalette::Base);
    // The blue channel is clamped at 0, so a base colour with blue 3 ends with blue 0 instead of
    // going negative.
    coldBackground.setBlue(std::max(0, coldBackground.blue() - 5));
    Cold.BkColor = coldBackground;

    Hot.BkColor = {QPalette::Base, cvLiteLiteBlue};
    Hot.BorderColor = QColor(Qt::black);
    Hot.BorderWidth = 2;

    Hover.BkColor = {QPalette::Base, cvLiteGreen};
    Hover.BorderColor = {QPalette::Dark, cvLiteGreen};

    ReadOnlyCold.BkColor = {QPalette::Button, cvLite};
    ReadOnlyHot.BkColor = {QPalette::Button, cvLiteLiteRed};
    ReadOnlyHover.BkColor = {QPalette::Button, cvLiteRed};
}

const TKelTextEditStyle& TKelTextEditStyleRepository::ForState(int state) const
{
    switch (state) {
    case 0: return ReadOnlyCold;
    case 1: return ReadOnlyHover;
    case 2: return ReadOnlyHot;
    case 3: return Cold;
    case 4: return Hover;
    case 5: return Hot;
    }
    // Any number outside 0-5, such as -1 or 6, has no look and throws.
    throw EMerovat(QStringLiteral("Don't know state"));
}
