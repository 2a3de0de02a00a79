#pragma once

#include "import/FormatNumar.h"

#include <unordered_map>
#include <vector>

// The number format of every cell style of a workbook: the formats the workbook
// defines by number, the built-in ones for the other numbers, and for each style
// the number of its format. Both readers fill it as they meet the records.
class TStiluriCelule {
public:
    // Workbooks may define at most this many styles and formats; later ones are left out.
    static constexpr int StiluriMaxime = 65536;

    // A format the workbook defines (a FORMAT record, a numFmt element).
    void AdaugaFormat(int id, const QString& cod);
    // The next cell style, showing its numbers through format `idFormat`.
    void AdaugaStil(int idFormat);

    // The format of style `stil`; General for a style the workbook does not define.
    const TFormatNumar& Format(qsizetype stil) const;

private:
    const TFormatNumar& FormatCuId(int id) const;

    std::unordered_map<int, TFormatNumar> formate_;
    // Built-in formats made when first asked for (a node map: references stay valid).
    mutable std::unordered_map<int, TFormatNumar> predefinite_;
    std::vector<int> idStiluri_;
    TFormatNumar general_;
};
