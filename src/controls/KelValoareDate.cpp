/*
 * Turns one tagged cell value into the text the grid shows. Money goes to FormatCuZecimale with 2
 * decimals, and whole numbers are printed as plain digits. Hundredths are printed as whole part,
 * comma and two digits, and strings are returned as stored. The three date tags share TextData,
 * which picks day/month, day/month/year or a long form with the month written out. A tag with no
 * text of its own falls to the throwing default.
 */
#include "controls/KelValoareDate.h"

#include "common/EMerovat.h"
#include "valuerules/TextNote.h"

#include <array>

namespace {

// Hundredths as "whole,cc", without digit groups.
QString TextSutimi(qint64 sutimi)
{
    // The size as unsigned, so that the most negative number has one too.
    const quint64 marime = sutimi < 0 ? 0 - static_cast<quint64>(sutimi) : static_cast<quint64>(sutimi);
    // Worked example: -4205 gives marime 4205, so the text is "-", then "42", then ",", then "05",
    // which is "-42,05".
    return (sutimi < 0 ? QStringLiteral("-") : QString()) + QString::number(marime / 100) + u','
        + QString::number(marime % 100).rightJustified(2, u'0');
}

QString DouaCifre(int numar)
{
    // Pads to at least two digits, so 7 becomes "07"; a number above 99 keeps all its digits.
    return QString::number(numar).rightJustified(2, u'0');
}

QString NumeLuna(int luna)
{
    static const std::array<const char*, 12> nume {"ianuarie", "februarie", "martie", "aprilie", "mai", "iunie",
        "iulie", "august", "septembrie", "octombrie", "noiembrie", "decembrie"};
    // The index is the month minus one; at() throws for a month outside 1-12, which a valid QDate
    // never has.
    return QString::fromLatin1(nume.at(luna - 1));
}

// An invalid date has no day or month to show: its text is empty.
QString TextData(TKelTipDeDateColoana tip, QDate data)
{
    if (!data.isValid())
        return {};
    const QString ziSiLuna = DouaCifre(data.day()) + u'/' + DouaCifre(data.month());
    switch (tip) {
    case TKelTipDeDateColoana::atDataScurtFaraAn:
        return ziSiLuna;
    case TKelTipDeDateColoana::atDataScurtCuAn:
        // Only the last two digits of the year are kept and padded, so year 2005 gives 5 and then
        // "05".
        return ziSiLuna + u'/' + DouaCifre(data.year() % 100);
    default:
        // In the long form the day is not padded, and the year is padded to four digits, so a year
        // 987 prints as "0987".
        return QString::number(data.day()) + u' ' + NumeLuna(data.month()) + u' '
            + QString::number(data.year()).rightJustified(4, u'0');
    }
}

}

QString TKelValoareDate::Text() const
{
    switch (tip_) {
    case TKelTipDeDateColoana::atCurrency:
        return FormatCuZecimale(2, valoare_.toLongLong());
    case TKelTipDeDateColoana::atInteger:
        return QString::number(valoare_.toLongLong());
    case TKelTipDeDateColoana::atIntegerDouaZecimale:
        return TextSutimi(valoare_.toLongLong());
    case TKelTipDeDateColoana::atString:
        return valoare_.toString();
    case TKelTipDeDateColoana::atDataScurtFaraAn:
    case TKelTipDeDateColoana::atDataScurtCuAn:
    case TKelTipDeDateColoana::atDataLung:
        return TextData(tip_, valoare_.toDate());
    default:
        // atAuto, the tag of a value no setter touched, and atAsk both end here.
        throw EMerovat(QStringLiteral("Bug! Nu stiu citi tipul de date!"));
    }
}
