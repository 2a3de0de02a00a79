#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

// A compound document (the container of .xls workbooks) read from memory, with
// every sector number, chain and size checked against the file.
class TFisierCompus {
public:
    // Throws EMerovat naming `cale` when the container's structure is broken.
    TFisierCompus(const QByteArray& continut, const QString& cale);

    // The contents of every stream called `nume` (letter case aside).
    QList<QByteArray> Fluxuri(QStringView nume) const;
    // Whether a stream called `nume` is there, without reading it.
    bool AreFlux(QStringView nume) const;

private:
    struct TIntrare {
        QString nume;
        quint8 tip;
        quint32 start;
        quint64 marime;
    };

    // Follows a chain of sectors through `tabel`; sector n sits at
    // deplasare + n * marimeSector in `sursa`. Stops at the chain's end or, when
    // `marime` is given, once that many bytes are read (fewer is an error).
    QByteArray Lant(quint32 start, const std::vector<quint32>& tabel, const QByteArray& sursa, qsizetype deplasare,
                    qsizetype marimeSector, quint64 marime) const;
    QByteArray LantMare(quint32 start, quint64 marime) const;
    static std::vector<quint32> Tabel(const QByteArray& date);
    [[noreturn]] void Deteriorat() const;

    QByteArray continut_;
    QString cale_;
    qsizetype marimeSector_ = 512;
    bool versiune3_ = true;
    quint32 primMiniFat_ = 0;
    std::vector<quint32> fat_;
    std::vector<TIntrare> intrari_;
};
