#pragma once

#include <QString>

// How far a page may be moved on the landscape A4 sheet: a left margin beyond
// the sheet's width or a top margin beyond its height puts every text off the
// sheet.
namespace MarginiFoaie {

// Whether a left (stanga) or top margin, in millimetres, keeps the page on the sheet.
bool PeFoaie(double mm, bool stanga);

// Names the margin, its value and the range it must be in, for a message.
QString InAfaraFoii(const QString& nume, double mm, bool stanga);

}
