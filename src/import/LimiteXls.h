#pragma once

#include <QByteArray>
#include <vector>

// What loading a workbook stream (BIFF5 or BIFF8) will cost FreeXL, read from its
// records before FreeXL sees them: FreeXL keeps, for every sheet, an array as large
// as the sheet's rows times columns, and turns each date into text by stepping
// through its days one by one. Estimates err on the large side.
class TLimiteXls {
public:
    explicit TLimiteXls(const QByteArray& flux);

    // Cells of all the sheets' arrays together.
    quint64 Celule() const { return celule_; }
    // Days FreeXL will step through for the cells that may be dates.
    quint64 Zile() const { return zile_; }
    // Whether the stream is encrypted (a FILEPASS record).
    bool Criptat() const { return criptat_; }
    // Whether a text FreeXL reads (sheet name, BIFF8 format, label, shared string)
    // claims more characters than its record holds: FreeXL would read past the record.
    bool TextDepasit() const { return textDepasit_; }

private:
    void CitesteFormate(const QByteArray& flux);
    void CitesteCelule(const QByteArray& flux);
    void CitesteTexte(const QByteArray& flux);
    void AdaugaValoare(quint16 stil, double valoare);

    std::vector<quint16> formatStil_;
    std::vector<bool> formatData_;
    quint64 celule_ = 0;
    quint64 zile_ = 0;
    bool criptat_ = false;
    bool textDepasit_ = false;
};
