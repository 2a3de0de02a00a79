#pragma once

// The type of a grid column's values and of one cell value; atAuto and atAsk are the two
// tags that carry no value of their own.
enum class TKelTipDeDateColoana {
    atCurrency,
    atInteger,
    atIntegerDouaZecimale,
    atString,
    atDataScurtFaraAn,
    atDataScurtCuAn,
    atDataLung,
    atAuto,
    atAsk,
};
