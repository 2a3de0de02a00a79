#pragma once

#include <QString>

// How a grade is read out: in words "(NOUĂ, ŞAIZECIŞITREI)" or with the
// hundredths in digits "(NOUĂ, 63%)".
enum class TStilCitire { Cuvinte, Procent };

// The Romanian reading of a grade given in hundredths (963 is 9,63), in
// parentheses and upper case. The whole part is read only from 1 to 10, and 10
// is read without hundredths.
QString NumarInLitere(qint64 sutimi, TStilCitire stil);

// A fixed-point number (a count of ten-thousandths) with "." between groups of
// three digits and zecimale (0 to 4) digits after a ",", cut, not rounded, and
// "-" in front of any negative value: (2, 12345678912) is "1.234.567,89",
// (2, -5) is "-0,00".
QString FormatCuZecimale(int zecimale, qint64 zecimiimi);

// a-z and the Romanian ş ţ ă (cedilla or comma below) to upper case, or
// back; every other character stays as it is.
QString TextLitereMari(const QString& text);
QString TextLitereMici(const QString& text);
