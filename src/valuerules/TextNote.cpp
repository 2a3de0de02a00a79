/*
 * Holds the text helpers for grades: the Romanian reading of a value in hundredths, fixed-point
 * formatting with grouped thousands, and case conversion of ASCII and Romanian letters. The word
 * tables give units, ten to nineteen and tens. CuvantSutimi combines them into the word form of
 * the hundredths. SchimbaLitere serves both case directions through one flag.
 */
#include "valuerules/TextNote.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

// Index 0 is empty, so "ZERO" plus a zero unit would add nothing; NumarInLitere never asks for
// hundredths of 0.
const std::array<QString, 11> Unitati{QString(),          QStringLiteral("UNU"),   QStringLiteral("DOI"),
                                      QStringLiteral("TREI"), QStringLiteral("PATRU"), QStringLiteral("CINCI"),
                                      QStringLiteral("ŞASE"), QStringLiteral("ŞAPTE"), QStringLiteral("OPT"),
                                      QStringLiteral("NOUĂ"), QStringLiteral("ZECE")};

const std::array<QString, 10> Adolescenti{QStringLiteral("ZECE"),          QStringLiteral("UNSPREZECE"),
                                          QStringLiteral("DOISPREZECE"),   QStringLiteral("TREISPREZECE"),
                                          QStringLiteral("PAISPREZECE"),   QStringLiteral("CINCISPREZECE"),
                                          QStringLiteral("ŞAISPREZECE"),   QStringLiteral("ŞAPTESPREZECE"),
                                          QStringLiteral("OPTSPREZECE"),   QStringLiteral("NOUĂSPREZECE")};

// Entries 0 and 1 are empty because CuvantSutimi handles those tens in its own branches.
const std::array<QString, 10> Zeci{QString(),
                                   QString(),
                                   QStringLiteral("DOUĂZECI"),
                                   QStringLiteral("TREIZECI"),
                                   QStringLiteral("PATRUZECI"),
                                   QStringLiteral("CINCIZECI"),
                                   QStringLiteral("ŞAIZECI"),
                                   QStringLiteral("ŞAPTEZECI"),
                                   QStringLiteral("OPTZECI"),
                                   QStringLiteral("NOUĂZECI")};

// The hundredths 1 to 99 read as one number: 5 "ZEROCINCI", 16 "ŞAISPREZECE", 63 "ŞAIZECIŞITREI".
QString CuvantSutimi(int sutimi)
{
    const int zeci = sutimi / 10;
    const int unitati = sutimi % 10;
    if (zeci == 0)
        return QStringLiteral("ZERO") + Unitati[unitati];
    if (zeci == 1)
        return Adolescenti[unitati];
    if (unitati == 0)
        return Zeci[zeci];
    return Zeci[zeci] + QStringLiteral("ŞI") + Unitati[unitati];
}

// Lower and upper case of the Romanian letters: ş ţ ă with cedilla, then ș ț with comma below.
constexpr std::array<std::pair<char16_t, char16_t>, 5> LitereRomanesti{
    {{u'\u015F', u'\u015E'}, {u'\u0163', u'\u0162'}, {u'\u0103', u'\u0102'}, {u'\u0219', u'\u0218'}, {u'\u021B', u'\u021A'}}};

QString SchimbaLitere(QString text, bool spreMari)
{
    // Only letters of the opposite case are flipped: going to upper case, 'a' to 'z' are changed
    // and 'A' to 'Z' are left.
    const char16_t primaAscii = spreMari ? u'a' : u'A';
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= primaAscii && u <= primaAscii + 25) {
            c = QChar(u ^ 0x20);  // a-z and A-Z differ by this one bit
            continue;
        }
        // Each pair is checked, and a character matching the source case of a pair takes that
        // pair's other case.
        for (const auto& [mica, mare] : LitereRomanesti) {
            if (u == (spreMari ? mica : mare))
                c = QChar(spreMari ? mare : mica);
        }
    }
    return text;
}

}

QString NumarInLitere(qint64 sutimi, TStilCitire stil)
{
    // 963 gives whole part 9 and fraction 63: "(NOUĂ, ŞAIZECIŞITREI)" in words and "(NOUĂ, 63%)"
    // as a percent; 905 as a percent gives "(NOUĂ, 05%)".
    const qint64 intreg = sutimi / 100;
    // A negative value reads its hundredths by their size, like any whole part outside 1-10 reads as nothing.
    const int fractie = static_cast<int>(std::abs(sutimi % 100));
    const QString cuvant = intreg >= 1 && intreg <= 10 ? Unitati[intreg] : QString();
    // Ten and whole grades keep only the whole word: 1000 is "(ZECE)" and 900 is "(NOUĂ)".
    if (intreg == 10 || fractie == 0)
        return QLatin1Char('(') + cuvant + QLatin1Char(')');
    if (stil == TStilCitire::Cuvinte)
        return QLatin1Char('(') + cuvant + QStringLiteral(", ") + CuvantSutimi(fractie) + QLatin1Char(')');
    return QLatin1Char('(') + cuvant + QStringLiteral(", ") + QString::number(fractie).rightJustified(2, QLatin1Char('0'))
           + QStringLiteral("%)");
}

QString FormatCuZecimale(int zecimale, qint64 zecimiimi)
{
    // Out-of-range decimal counts are clamped, so -1 acts as 0 and 7 as 4.
    zecimale = std::clamp(zecimale, 0, 4);
    // The size as unsigned, so that the most negative number has one too.
    const quint64 marime = zecimiimi < 0 ? 0 - static_cast<quint64>(zecimiimi) : static_cast<quint64>(zecimiimi);
    const quint64 intreg = marime / 10000;
    quint64 fractie = marime % 10000;
    // Digits are cut, not rounded: with two decimals the fraction 5678 loses two digits and
    // becomes 56.
    for (int taiate = zecimale; taiate < 4; ++taiate)
        fractie /= 10;

    QString text = QString::number(intreg);
    // Points are inserted from the right every three digits: "1234567" gets them before positions
    // 4 and 1, giving "1.234.567".
    for (qsizetype punct = text.size() - 3; punct > 0; punct -= 3)
        text.insert(punct, QLatin1Char('.'));
    if (zecimale > 0)
        text += QLatin1Char(',') + QString::number(fractie).rightJustified(zecimale, QLatin1Char('0'));
    // The minus follows the value, not the digits kept: -0,0005 cut to two decimals is "-0,00".
    if (zecimiimi < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString TextLitereMari(const QString& text)
{
    return SchimbaLitere(text, true);
}

QString TextLitereMici(const QString& text)
{
    return SchimbaLitere(text, false);
}
