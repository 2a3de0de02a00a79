#pragma once

#include <QStringView>

// How many characters a field keeps, by its data type: the entry screens cut a
// value to this on save, and the import cuts the same way.
constexpr int CaractereText = 256;
constexpr int CaractereAlteTipuri = 64;

inline int CaracterePentruTip(QStringView tipDeDate)
{
    return tipDeDate == u"TEXT" ? CaractereText : CaractereAlteTipuri;
}
