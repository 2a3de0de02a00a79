#pragma once

#include "import/FormatNumar.h"

#include <vector>

class TXmlParte;

// The number format of every cell style of a workbook (styles.xml: the cellXfs
// list and the custom numFmts it refers to).
class TStiluriXlsx {
public:
    // Excel itself stops at 64000 cell styles; later ones fall back to General.
    static constexpr int StiluriMaxime = 65536;

    TStiluriXlsx() = default;
    explicit TStiluriXlsx(TXmlParte& xml);

    // The format of style `stil`; General for a style the workbook does not define.
    const TFormatNumar& Format(qsizetype stil) const;

private:
    std::vector<TFormatNumar> formate_;
    TFormatNumar general_;
};
