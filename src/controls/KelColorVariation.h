#pragma once

#include <QColor>
#include <QPalette>
#include <variant>

enum TKelColorVariationEnum {
    cvNoVariation,
    cvLiteBlue,
    cvLiteGreen,
    cvLiteRed,
    cvLiteLiteBlue,
    cvLiteLiteGreen,
    cvLiteLiteRed,
    cvLite,
    cvLiteLite,
};

// A colour given as a system colour (a palette role) or a fixed colour, shifted by a
// small variation so that the styles of the edit controls can be told apart.
class TKelColorVariation {
public:
    TKelColorVariation(QPalette::ColorRole baseColor = QPalette::Base, TKelColorVariationEnum variation = cvNoVariation);
    TKelColorVariation(const QColor& baseColor, TKelColorVariationEnum variation = cvNoVariation);

    // The base colour looked up in the palette, then varied; each component stays within 0..255.
    QColor Resolved(const QPalette& palette) const;

    std::variant<QPalette::ColorRole, QColor> BaseColor;
    TKelColorVariationEnum Variation;
};
