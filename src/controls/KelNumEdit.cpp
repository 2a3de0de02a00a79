/*
 * Reads and writes a numeric text with a decimal comma as fixed-point integers. AcceptText filters
 * what may be typed and turns "." into "," before the width check of the base class. Fixed reads
 * the text by joining the whole part with the fraction, padded or cut, and SetFixed splits an
 * integer by a power of ten. Paint adds blue ticks between digit groups of three and a red mark at
 * the comma.
 */
#include "controls/KelNumEdit.h"

#include "common/EMerovat.h"

#include <QPainter>

namespace {

// The text before and after the first decimal separator.
struct Parts {
    QString whole, fraction;
};

Parts Split(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u',' || text[i] == u'.')
            return {text.left(i), text.mid(i + 1)};
    return {text, {}};
}

// Sign and whole part of a fixed-point value, and its fraction as exactly `decimals` digits.
Parts FixedParts(qint64 value, int decimals)
{
    quint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // The magnitude is taken in unsigned arithmetic, so negating the most negative qint64 does not
    // overflow.
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    // With 2 decimals, -1234 gives "-12" and "34"; 5 gives "0" and "05".
    return {(value < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / scale),
            QString::number(magnitude % scale).rightJustified(decimals, u'0')};
}

}

TKelNumEdit::TKelNumEdit(QWidget* parent)
    : TKelTextEdit(parent)
{
    SetRightAlignNonEdit(true);
}

void TKelNumEdit::SetNoDots(bool noDots)
{
    noDots_ = noDots;
    update();
}

bool TKelNumEdit::AcceptText(QString& candidate)
{
    for (const QChar c : candidate)
        if (!(c >= u'0' && c <= u'9') && c != u',' && c != u'.' && c != u'-')
            return false;
    // A "-" anywhere but the first place is refused.
    if (candidate.lastIndexOf(u'-') > 0)
        return false;
    if (candidate.count(u',') + candidate.count(u'.') > 1)
        return false;
    const Parts parts = Split(candidate);
    // Refuses more decimals than allowed, and 18 or more characters around the separator; a
    // leading "-" counts toward the 18.
    if (parts.fraction.size() > nrCifreDupaVirgula_ || parts.whole.size() + parts.fraction.size() >= 18)
        return false;
    // The stored text always uses the comma, which Paint looks for.
    candidate.replace(u'.', u',');
    return TKelTextEdit::AcceptText(candidate);
}

// The whole part followed by the fraction cut or padded to `decimals` digits, as one integer.
qint64 TKelNumEdit::Fixed(int decimals) const
{
    const Parts parts = Split(Text());
    // With 2 decimals "9,6" becomes "960" and "9,6789" becomes "967"; a "-" in the whole part
    // carries the sign, so "-0,5" gives -50.
    const QString digits = parts.whole + parts.fraction.leftJustified(decimals, u'0', true);
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (!ok)
        throw EMerovat(QStringLiteral("'%1' is not a valid integer value").arg(digits));
    return value;
}

void TKelNumEdit::SetFixed(qint64 value, int decimals)
{
    const Parts parts = FixedParts(value, decimals);
    // The new text passes through AcceptText like typed text, so a value too wide for the field or
    // with more decimals than NrCifreDupaVirgula leaves the text unchanged.
    SetText(parts.fraction == QString(decimals, u'0') ? parts.whole : parts.whole + u',' + parts.fraction);
}

qint64 TKelNumEdit::CuDouaZecimale() const
{
    return Fixed(2);
}

void TKelNumEdit::SetCuDouaZecimale(qint64 value)
{
    SetFixed(value, 2);
}

qint64 TKelNumEdit::CuPatruZecimale() const
{
    return Fixed(4);
}

void TKelNumEdit::SetCuPatruZecimale(qint64 value)
{
    SetFixed(value, 4);
}

qint64 TKelNumEdit::FaraZecimale() const
{
    // Reads only the part before the separator, so "12,9" gives 12 and is not rounded.
    return Split(Text()).whole.toLongLong();
}

void TKelNumEdit::SetFaraZecimale(qint64 value)
{
    SetText(QString::number(value));
}

void TKelNumEdit::SetAsCurrency(qint64 value)
{
    const Parts parts = FixedParts(value, 4);
    // Two of the four decimals are kept by cutting: 95678 gives "9,56".
    SetText(parts.whole + u',' + parts.fraction.left(2));
}

QColor TKelNumEdit::TextColor() const
{
    // Any "-" in the text paints it red.
    return Text().contains(u'-') ? QColor(Qt::red) : TKelTextEdit::TextColor();
}

void TKelNumEdit::Paint(QPainter& painter)
{
    TKelTextEdit::Paint(painter);
    if (noDots_)
        return;
    const QString text = Text();
    const QFontMetrics metrics = Metrics();
    const int left = TextLeft();
    const int baseline = TextTop() + metrics.ascent();

    // A tick under each boundary of the whole part that leaves a multiple of three digits after it.
    const QString whole = Split(text).whole;
    painter.setPen(Qt::blue);
    for (qsizetype i = 1; i < whole.size(); ++i) {
        // For "-1234567" the ticks fall after "-1" and "-1234"; the check on "-" stops a tick
        // right after the sign in "-123".
        if ((whole.size() - i) % 3 == 0 && whole.left(i) != u"-") {
            const int x = left + metrics.horizontalAdvance(whole.left(i));
            painter.drawLine(x, baseline, x, baseline + 2);
        }
    }

    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0) {
        // The mark stands at the middle of the comma's width and runs from mid-height to near the
        // bottom.
        const int x = left + metrics.horizontalAdvance(text.left(comma)) + metrics.horizontalAdvance(u',') / 2;
        painter.setPen(Qt::red);
        painter.drawLine(x, height() / 2, x, height() - 4);
    }
}
