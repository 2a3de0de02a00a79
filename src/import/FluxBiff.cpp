/*
 * Walks the records of a BIFF8 stream and reads values that may span a record and its CONTINUE
 * records. TFluxBiff keeps only a reference to the stream bytes and a position. Each record it
 * returns, and each piece from CuContinuari, is a view into those bytes, so the stream must
 * outlive them. TCitireBiff reads across the pieces in order and reports any overrun through the
 * TFluxBiff it was given, which names the file in every error.
 */
#include "import/FluxBiff.h"

#include "import/CititorRegistru.h"

#include <QtEndian>

namespace {

constexpr quint16 tipContinue = 0x003C;

}

TFluxBiff::TFluxBiff(const QByteArray& flux, const QString& cale) : flux_(flux), cale_(cale) {}

void TFluxBiff::MergiLa(qint64 pozitie)
{
    // A position at or past the end is also refused, since a record must start there.
    if (pozitie < 0 || pozitie >= flux_.size())
        Deteriorat();
    pozitie_ = pozitie;
}

bool TFluxBiff::Urmatoarea(TInregistrare& inregistrare)
{
    // Fewer than 4 bytes left cannot hold a record header; that counts as the end, not as damage.
    if (pozitie_ + 4 > flux_.size())
        return false;
    const char* antet = flux_.constData() + pozitie_;
    const quint16 lungime = qFromLittleEndian<quint16>(antet + 2);
    // A stated length that runs past the stream is damage. For example, at position 100 in a
    // 110-byte stream, a length of 8 would need bytes up to 112.
    if (pozitie_ + 4 + lungime > flux_.size())
        Deteriorat();
    inregistrare.tip = qFromLittleEndian<quint16>(antet);
    inregistrare.date = QByteArrayView(antet + 4, lungime);
    pozitie_ += 4 + lungime;
    return true;
}

std::vector<QByteArrayView> TFluxBiff::CuContinuari(const TInregistrare& inregistrare)
{
    std::vector<QByteArrayView> bucati{inregistrare.date};
    for (;;) {
        const qint64 inapoi = pozitie_;
        TInregistrare urmatoarea;
        if (!Urmatoarea(urmatoarea))
            break;
        if (urmatoarea.tip != tipContinue) {
            // The non-CONTINUE record is put back so that the caller's next Urmatoarea reads it.
            pozitie_ = inapoi;
            break;
        }
        bucati.push_back(urmatoarea.date);
    }
    return bucati;
}

void TFluxBiff::Deteriorat() const
{
    throw TCititorRegistru::EroareCitire(cale_, QStringLiteral("fisierul este deteriorat"));
}

void TFluxBiff::TextDepasit() const
{
    throw TCititorRegistru::EroareCitire(cale_, QStringLiteral("fisierul este deteriorat: un text trece de capatul inregistrarii sale"));
}

TCitireBiff::TCitireBiff(const TFluxBiff& flux, std::vector<QByteArrayView> bucati, qsizetype inceput)
    : flux_(flux), bucati_(std::move(bucati)), pozitie_(inceput)
{
}

void TCitireBiff::TreciLaUrmatoarea()
{
    // Empty pieces and pieces read to their end are skipped, and pozitie_ carries any excess into
    // the next piece.
    while (bucata_ < bucati_.size() && pozitie_ >= bucati_[bucata_].size()) {
        pozitie_ -= bucati_[bucata_].size();
        ++bucata_;
    }
    // Running out of pieces means a value passes the end of its record.
    if (bucata_ >= bucati_.size())
        flux_.TextDepasit();
}

void TCitireBiff::Octeti(char* tinta, qsizetype numar)
{
    for (qsizetype i = 0; i < numar; ++i) {
        TreciLaUrmatoarea();
        tinta[i] = bucati_[bucata_][pozitie_++];
    }
}

quint8 TCitireBiff::U8()
{
    char b = 0;
    Octeti(&b, 1);
    return quint8(b);
}

quint16 TCitireBiff::U16()
{
    char b[2];
    Octeti(b, 2);
    return qFromLittleEndian<quint16>(b);
}

quint32 TCitireBiff::U32()
{
    char b[4];
    Octeti(b, 4);
    return qFromLittleEndian<quint32>(b);
}

void TCitireBiff::Sari(quint64 octeti)
{
    // The length is checked first, so an over-long skip throws without moving partway.
    if (octeti > Ramas())
        flux_.TextDepasit();
    while (octeti > 0) {
        TreciLaUrmatoarea();
        const quint64 aici = std::min<quint64>(octeti, quint64(bucati_[bucata_].size() - pozitie_));
        pozitie_ += qsizetype(aici);
        octeti -= aici;
    }
}

quint64 TCitireBiff::Ramas() const
{
    quint64 ramas = 0;
    for (size_t i = bucata_; i < bucati_.size(); ++i)
        ramas += quint64(bucati_[i].size());
    // Past the last piece nothing is left; otherwise the part of the current piece already read is
    // subtracted.
    return bucata_ < bucati_.size() ? ramas - quint64(pozitie_) : 0;
}

QString TCitireBiff::Text(bool scurt, bool bogat)
{
    const quint32 caractere = scurt ? U8() : U16();
    quint8 indicatori = U8();
    // Flag 0x08 adds a count of formatting runs and flag 0x04 a byte size of extension data; both
    // are read only for rich texts.
    const quint16 formatari = bogat && (indicatori & 0x08) ? U16() : 0;
    const quint32 extensie = bogat && (indicatori & 0x04) ? U32() : 0;
    // A text claiming more characters than the bytes left cannot be whole.
    if (caractere > Ramas())
        flux_.TextDepasit();
    QString text;
    text.reserve(caractere);
    for (quint32 i = 0; i < caractere; ++i) {
        // A piece ended inside the text: the next one starts with the flags for the rest.
        if (bucata_ < bucati_.size() && pozitie_ >= bucati_[bucata_].size()) {
            TreciLaUrmatoarea();
            // The new flags byte may switch bit 0x01 and with it the character width, so a text
            // can change between 1-byte and 2-byte characters mid-way.
            indicatori = U8();
        }
        if (indicatori & 0x01)
            text += QChar(U16());
        else
            text += QChar(U8());
    }
    // Each formatting run takes 4 bytes, so 2 runs and 10 extension bytes skip 18 bytes.
    Sari(4ull * formatari + extensie);
    return text;
}
