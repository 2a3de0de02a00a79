/*
 * Resolves a TKelColorVariation into a concrete colour. The base comes from the palette role or
 * the fixed QColor, then the offset chosen by the variation is added to each component and clamped
 * to 0..255.
 */
#include "controls/KelColorVariation.h"

#include "common/EMerovat.h"

#include <algorithm>

namespace {

struct Delta {
    int red, green, blue;
};

Delta DeltaOf(TKelColorVariationEnum variation)
{
    switch (variation) {
    // The Lite colour cases lower the other two components so that the named one stands out;
    // cvLite and cvLiteLite raise all three.
    case cvNoVariation: return {0, 0, 0};
    case cvLiteBlue: return {-20, -20, 0};
    case cvLiteGreen: return {-20, 0, -20};
    case cvLiteRed: return {0, -20, -20};
    case cvLiteLiteBlue: return {-10, -10, 0};
    case cvLiteLiteGreen: return {-10, 0, -10};
    case cvLiteLiteRed: return {0, -10, -10};
    case cvLite: return {20, 20, 20};
    case cvLiteLite: return {10, 10, 10};
    }
    // Reached only for a value outside the enum.
    throw EMerovat(QStringLiteral("Don't know variation"));
}

int Clamped(int component) { return std::clamp(component, 0, 255); }

}

TKelColorVariation::TKelColorVariation(QPalette::ColorRole baseColor, TKelColorVariationEnum variation)
    : BaseColor(baseColor), Variation(variation)
{
}

TKelColorVariation::TKelColorVariation(const QColor& baseColor, TKelColorVariationEnum variation)
    : BaseColor(baseColor), Variation(variation)
{
}

QColor TKelColorVariation::Resolved(const QPalette& palette) const
{
    const QColor base = std::holds_alternative<QColor>(BaseColor)
        ? std::get<QColor>(BaseColor)
        : palette.color(std::get<QPalette::ColorRole>(BaseColor));
    const Delta delta = DeltaOf(Variation);
    // White (255,255,255) with cvLiteBlue gives (235,235,255); cvLite on white stays white through
    // the clamp.
    return QColor(Clamped(base.red() + delta.red), Clamped(base.green() + delta.green), Clamped(base.blue() + delta.blue));
}
