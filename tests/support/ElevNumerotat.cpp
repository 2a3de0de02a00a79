#include "support/ElevNumerotat.h"

#include "valuerules/CNPValid.h"

#include <QRegularExpression>

QString ElevNumerotat::Nume(int i) { return QStringLiteral("ELEV %1").arg(i, 5, 10, QLatin1Char('0')); }

QString ElevNumerotat::Cnp(int i)
{
    // Born on 1 January 2000; the county and serial digits carry the number,
    // the check digit is the one CNPValid accepts.
    const QString inceput = QStringLiteral("5000101") + QStringLiteral("%1").arg(i % 100000, 5, 10, QLatin1Char('0'));
    for (char control = '0'; control <= '9'; ++control) {
        if (CNPValid(inceput + QLatin1Char(control)))
            return inceput + QLatin1Char(control);
    }
    return {};
}

int ElevNumerotat::Numar(const QString& nume)
{
    static const QRegularExpression forma(QStringLiteral("^ELEV (\\d{5})$"));
    const QRegularExpressionMatch m = forma.match(nume);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}
