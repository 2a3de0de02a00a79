#pragma once

#include <QString>
#include <memory>

// An Excel number format code, applied as a Romanian spreadsheet shows it: decimal
// comma, "." thousands groups, Romanian day and month names. It knows the sections
// (positive;negative;zero;text) with their conditions, quoted and escaped literal
// text, "General" and "@", fixed and optional digits, thousands groups and scaling,
// percent, scientific notation, simple fractions, and dates and times by their own
// tokens (d dd ddd dddd m mm mmm mmmm yy yyyy h hh mm ss AM/PM [h] [m] [s]).
// Shared by the .xls and .xlsx readers.
class TFormatNumar {
public:
    // `cod` is the format code as stored in the workbook; empty means General.
    explicit TFormatNumar(const QString& cod = QString());
    // One of the built-in formats by its number; unknown numbers give General.
    // The built-in short date (14) shows dd.mm.yyyy.
    static TFormatNumar Predefinit(int id);

    // The displayed text of a value; dates count days from 1900 (with Excel's
    // 29 February 1900) or, for `sistem1904`, from 1 January 1904.
    QString Text(double valoare, bool sistem1904 = false) const;

    // General: up to 15 significant digits, a whole number with all its digits,
    // an exponent only for very large or very small numbers.
    static QString General(double valoare);

    struct TCod;

private:
    std::shared_ptr<const TCod> cod_;
};
