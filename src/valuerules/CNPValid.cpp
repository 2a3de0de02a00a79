/*
 * Checks a CNP in order: length, digits, first digit, date, then the weighted control sum.
 */
#include "valuerules/CNPValid.h"

#include <QDate>

bool CNPValid(const QString& text)
{
    if (text.size() != 13)
        return false;
    int cifre[13];
    for (int i = 0; i < 13; ++i) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return false;
        cifre[i] = text[i].unicode() - '0';
    }
    if (cifre[0] != 1 && cifre[0] != 2 && cifre[0] != 5 && cifre[0] != 6)
        return false;
    const int an2 = cifre[1] * 10 + cifre[2];
    // Years 00 to 04 read as 2000 to 2004 and the rest as 1900s, so 03 gives 2003 and 85 gives
    // 1985. The first digit does not choose the century.
    const int an = an2 < 5 ? 2000 + an2 : 1900 + an2;
    if (!QDate::isValid(an, cifre[3] * 10 + cifre[4], cifre[5] * 10 + cifre[6]))
        return false;
    static const int ponderi[12] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    int suma = 0;
    for (int i = 0; i < 12; ++i)
        suma += cifre[i] * ponderi[i];
    // A remainder of 10 counts as control digit 1.
    int rest = suma % 11;
    if (rest == 10)
        rest = 1;
    return rest == cifre[12];
}
