#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The records of a BIFF8 workbook stream, each checked to lie inside the stream,
// and the texts they hold, read within their records' bounds. A failure throws
// the reader's EMerovat naming the file.
class TFluxBiff {
public:
    struct TInregistrare {
        quint16 tip = 0;
        QByteArrayView date;
    };

    TFluxBiff(const QByteArray& flux, const QString& cale);

    // Goes to the record at `pozitie`; the stream's end or a position beyond it is damage.
    void MergiLa(qint64 pozitie);
    // The next record; false at the end of the stream.
    bool Urmatoarea(TInregistrare& inregistrare);
    // The data of the record just read followed by the CONTINUE records after it:
    // the pieces a long text is written in.
    std::vector<QByteArrayView> CuContinuari(const TInregistrare& inregistrare);

    [[noreturn]] void Deteriorat() const;
    [[noreturn]] void TextDepasit() const;
    const QString& Cale() const { return cale_; }

private:
    const QByteArray& flux_;
    QString cale_;
    qint64 pozitie_ = 0;
};

// Reads numbers and texts from a record, or from a record and its CONTINUE
// records: a text cut at a record's end goes on in the next one after a byte
// that says how its characters are written there. Reading past the last piece
// throws, saying a text passes its record's end.
class TCitireBiff {
public:
    TCitireBiff(const TFluxBiff& flux, std::vector<QByteArrayView> bucati, qsizetype inceput = 0);

    quint8 U8();
    quint16 U16();
    quint32 U32();
    void Sari(quint64 octeti);
    // An XLUnicodeString: 16-bit length (8-bit for `scurt`), flags, characters;
    // with `bogat`, the formatting runs and extension a shared string may carry are skipped.
    QString Text(bool scurt = false, bool bogat = false);
    // Bytes left in all the pieces.
    quint64 Ramas() const;

private:
    void Octeti(char* tinta, qsizetype numar);
    void TreciLaUrmatoarea();

    const TFluxBiff& flux_;
    std::vector<QByteArrayView> bucati_;
    size_t bucata_ = 0;
    qsizetype pozitie_ = 0;
};
