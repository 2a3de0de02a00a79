#pragma once

#include <QString>

// An Excel number format, reduced to what the displayed text needs, applied with
// Romanian conventions: decimal comma, "." thousands groups only when the format
// asks for them, dates as dd.mm.yyyy, times as hh:mm or hh:mm:ss.
class TFormatNumar {
public:
    // `cod` is the format code as stored in the workbook; empty means General.
    explicit TFormatNumar(const QString& cod = QString());
    // One of Excel's built-in formats by its number; unknown numbers give General.
    static TFormatNumar Predefinit(int id);

    // The displayed text of a value; dates count days from 1900 (with Excel's
    // 29 February 1900) or, for `sistem1904`, from 1 January 1904.
    QString Text(double valoare, bool sistem1904 = false) const;

    // General: up to 15 significant digits, a whole number with all its digits,
    // an exponent only for very large or very small numbers.
    static QString General(double valoare);
    static QString TextData(int an, int luna, int zi);
    static QString TextOra(int ora, int minut, int secunda, bool cuSecunde);

private:
    enum class TFel { General, Fix, Procent, Stiintific, Data, Ora, DataOra };

    QString TextFix(double valoare) const;
    QString TextStiintific(double valoare) const;
    QString TextCalendar(double valoare, bool sistem1904) const;

    TFel fel_ = TFel::General;
    int zecimale_ = 0;
    int zerouriIntregi_ = 1;
    bool grupuri_ = false;
    bool secunde_ = false;
};
