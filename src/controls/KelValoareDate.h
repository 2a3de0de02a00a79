#pragma once

#include "controls/KelTipDeDateColoana.h"

#include <QDate>
#include <QString>
#include <QVariant>

// One typed cell value of the virtual grid: the value and its type tag. A fresh value is
// tagged atAuto; each setter records its value and its tag.
class TKelValoareDate {
public:
    TKelTipDeDateColoana Tip() const { return tip_; }
    const QVariant& Valoare() const { return valoare_; }

    // Ten-thousandths (9,5 is 95000), as the program keeps money.
    void SetAsCurrency(qint64 zecimiimi) { Set(TKelTipDeDateColoana::atCurrency, zecimiimi); }
    void SetAsInteger(qint64 valoare) { Set(TKelTipDeDateColoana::atInteger, valoare); }
    // Hundredths: 42189 is 421,89.
    void SetAsIntegerDouaZecimale(qint64 sutimi) { Set(TKelTipDeDateColoana::atIntegerDouaZecimale, sutimi); }
    void SetAsString(const QString& text) { Set(TKelTipDeDateColoana::atString, text); }
    void SetAsDataScurtFaraAn(QDate data) { Set(TKelTipDeDateColoana::atDataScurtFaraAn, data); }
    void SetAsDataScurtCuAn(QDate data) { Set(TKelTipDeDateColoana::atDataScurtCuAn, data); }
    void SetAsDataLung(QDate data) { Set(TKelTipDeDateColoana::atDataLung, data); }
    // The owner has no data for the cell.
    void SetAsAsk() { Set(TKelTipDeDateColoana::atAsk, {}); }

    // The value's text by its tag; throws EMerovat for a tag without a text (atAuto, atAsk).
    QString Text() const;

private:
    void Set(TKelTipDeDateColoana tip, const QVariant& valoare)
    {
        tip_ = tip;
        valoare_ = valoare;
    }

    TKelTipDeDateColoana tip_ = TKelTipDeDateColoana::atAuto;
    QVariant valoare_;
};
