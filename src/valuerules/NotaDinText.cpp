/*
 * Turns a grade text into ten-thousandths: "9,63" gives whole part 9 and fraction "63", so 90000 +
 * 6300 = 96300, while "9,5" pads its fraction to "50" and gives 95000. Digits after a second
 * separator are ignored.
 */
#include "valuerules/NotaDinText.h"

qint64 NotaDinText(const QString& text)
{
    int parte = 1;
    qint64 intreg = 0;
    QString fractie;
    for (const QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            ++parte;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            // A whole part too long for the number type saturates instead of overflowing.
            if (parte == 1 && intreg < 10000000000000LL)
                intreg = intreg * 10 + (c.unicode() - '0');
            else if (parte == 2)
                fractie += c;
        }
    }
    // Only the first two fraction digits count, so "9,639" reads like "9,63".
    const qint64 sutimi = fractie.left(2).leftJustified(2, QLatin1Char('0')).toLongLong();
    return intreg * 10000 + sutimi * 100;
}
