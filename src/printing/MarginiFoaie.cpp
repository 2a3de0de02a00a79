#include "printing/MarginiFoaie.h"

#include <QLocale>
#include <cmath>

namespace MarginiFoaie {

namespace {

// The landscape A4 sheet, in millimetres.
constexpr double Latime = 297;
constexpr double Inaltime = 210;

double Maxima(bool stanga) { return stanga ? Latime : Inaltime; }

}

bool PeFoaie(double mm, bool stanga)
{
    // Written so that a NaN is refused too.
    return std::abs(mm) <= Maxima(stanga);
}

QString InAfaraFoii(const QString& nume, double mm, bool stanga)
{
    // The value as it is typed or stored: without thousands groups.
    QLocale locala;
    locala.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("%1 (%2 mm) este in afara foii: trebuie sa fie intre %3 si %4 mm.")
        .arg(nume, locala.toString(mm, 'g', 15), locala.toString(-Maxima(stanga)), locala.toString(Maxima(stanga)));
}

}
