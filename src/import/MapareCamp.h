#pragma once

#include <QString>

// How one graduate field is filled from a worksheet row.
struct TMapareCamp {
    enum TMetoda { DinColoana = 0, Constanta = 1, DinCnp = 2, PrimaParte = 3, ADouaParte = 4, Niciuna = -1 };

    QString Referinta;     // FORM.PAGE.FIELD
    QString CodFormular;
    int Metoda = DinColoana;
    QString Coloana;       // a column name, for the column methods
    QString TextConstant;
    QString TextFete;      // for a CNP whose first digit is not 1, 3, 5 or 7
    QString TextBaieti;    // for a CNP whose first digit is 1, 3, 5 or 7
    bool Omis = false;     // "NU import date pentru aceasta coloana"

    // Whether the value comes from a column (directly or a part of a name).
    bool CuColoana() const { return Metoda == DinColoana || Metoda == PrimaParte || Metoda == ADouaParte; }
};
