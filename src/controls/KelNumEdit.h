#pragma once

#include "controls/KelTextEdit.h"

// A numeric entry with a decimal comma: accepts digits, one leading "-" and one separator
// ("." typed becomes ","), and reads and writes its text as whole or fixed-point numbers.
// Unless NoDots is set it marks the digit groups of the whole part and the comma.
class TKelNumEdit : public TKelTextEdit {
    Q_OBJECT
public:
    explicit TKelNumEdit(QWidget* parent = nullptr);

    bool NoDots() const { return noDots_; }
    void SetNoDots(bool noDots);
    // The most digits allowed after the comma.
    int NrCifreDupaVirgula() const { return nrCifreDupaVirgula_; }
    void SetNrCifreDupaVirgula(int digits) { nrCifreDupaVirgula_ = digits; }

    // Hundredths: "9,6" is 960; written without a zero fraction (900 gives "9").
    qint64 CuDouaZecimale() const;
    void SetCuDouaZecimale(qint64 value);
    // Ten-thousandths, written like CuDouaZecimale with four decimals.
    qint64 CuPatruZecimale() const;
    void SetCuPatruZecimale(qint64 value);
    // Ten-thousandths kept to hundredths.
    qint64 CuDoiPatruZecimale() const { return CuDouaZecimale() * 100; }
    void SetCuDoiPatruZecimale(qint64 value) { SetCuDouaZecimale(value / 100); }
    // The whole part; 0 when it is not a number.
    qint64 FaraZecimale() const;
    void SetFaraZecimale(qint64 value);
    // Ten-thousandths (9,5 is 95000), always written with two decimals, cut rather than rounded.
    qint64 AsCurrency() const { return CuPatruZecimale(); }
    void SetAsCurrency(qint64 value);

    bool AcceptText(QString& candidate) override;

protected:
    QColor TextColor() const override;
    void Paint(QPainter& painter) override;

private:
    qint64 Fixed(int decimals) const;
    void SetFixed(qint64 value, int decimals);

    bool noDots_ = false;
    int nrCifreDupaVirgula_ = 2;
};
