/*
 * Reads and writes a tagged byte stream. Each value starts with a one-byte tag that gives its type
 * and how its length is stored, and all numbers are little-endian. Writing appends to date_.
 * Reading moves pozitie_ forward through Octeti, which checks that enough bytes remain. Every
 * malformed input is reported by Deteriorat as an EMerovat exception naming sursa_ and the byte
 * position.
 */
#include "printing/FluxEtichetat.h"

#include "common/DinUtf8.h"
#include "common/EMerovat.h"

#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <limits>

namespace {

enum Tip : quint8 {
    Intreg8 = 2,
    Intreg16 = 3,
    Intreg32 = 4,
    TextScurt = 6,    // ASCII, length in one byte
    TextLung = 12,    // ASCII, 32-bit length
    TextUtf16 = 18,   // 32-bit length in UTF-16 code units
    TextUtf8 = 20,    // 32-bit length in bytes
};

bool EsteAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

template <typename T> bool Incape(qint32 valoare)
{
    return valoare >= std::numeric_limits<T>::min() && valoare <= std::numeric_limits<T>::max();
}

}

TFluxEtichetat::TFluxEtichetat(QByteArray date, QString sursa) : date_(std::move(date)), sursa_(std::move(sursa)) {}

void TFluxEtichetat::ScrieIntreg(qint32 valoare)
{
    // Uses the smallest width that holds the value: -5 takes tag 2 plus one byte, 300 takes tag 3
    // plus two bytes, and 70000 takes tag 4 plus four bytes.
    if (Incape<qint8>(valoare)) {
        date_.append(char(Intreg8)).append(char(valoare));
    } else if (Incape<qint16>(valoare)) {
        date_.append(char(Intreg16));
        const qint16 le = qToLittleEndian(qint16(valoare));
        date_.append(reinterpret_cast<const char*>(&le), sizeof le);
    } else {
        date_.append(char(Intreg32));
        const qint32 le = qToLittleEndian(valoare);
        date_.append(reinterpret_cast<const char*>(&le), sizeof le);
    }
}

void TFluxEtichetat::ScrieText(const QString& text)
{
    const bool ascii = EsteAscii(text);
    const QByteArray octeti = ascii ? text.toLatin1() : text.toUtf8();
    // Pure ASCII under 256 bytes gets a one-byte length. Longer ASCII gets tag 12, and any other
    // text goes as UTF-8 under tag 20 with a 32-bit byte count. This writer never produces tag 18,
    // which the reader still accepts.
    if (ascii && octeti.size() < 256) {
        date_.append(char(TextScurt)).append(char(octeti.size()));
    } else {
        date_.append(char(ascii ? TextLung : TextUtf8));
        const quint32 le = qToLittleEndian(quint32(octeti.size()));
        date_.append(reinterpret_cast<const char*>(&le), sizeof le);
    }
    date_.append(octeti);
}

template <typename T> T TFluxEtichetat::Numar()
{
    return qFromLittleEndian<T>(Octeti(sizeof(T)));
}

qint32 TFluxEtichetat::CitesteIntreg()
{
    const qsizetype inceput = pozitie_;
    const quint8 tip = Numar<quint8>();
    // Each default branch throws, so control never runs past the switch.
    switch (tip) {
    case Intreg8:
        return Numar<qint8>();
    case Intreg16:
        return Numar<qint16>();
    case Intreg32:
        return Numar<qint32>();
    default:
        Deteriorat(QStringLiteral("la octetul %1 se astepta un numar intreg, dar eticheta este %2").arg(inceput).arg(tip));
    }
}

QString TFluxEtichetat::CitesteText()
{
    const qsizetype inceput = pozitie_;
    const quint8 tip = Numar<quint8>();
    switch (tip) {
    case TextScurt:
    case TextLung: {
        // Both length widths fit in qint64, so Octeti's range check sees the true count.
        const qint64 lungime = tip == TextScurt ? Numar<quint8>() : Numar<quint32>();
        const char* octeti = Octeti(lungime);
        // Texts written by the first versions of the program are in its code
        // page, Windows-1250; ASCII reads the same in it.
        QStringDecoder windows1250("windows-1250");
        return windows1250(QByteArrayView(octeti, lungime));
    }
    case TextUtf8: {
        const qint64 lungime = Numar<quint32>();
        return DinUtf8(QByteArrayView(Octeti(lungime), lungime));
    }
    case TextUtf16: {
        const qint64 unitati = Numar<quint32>();
        // The byte count is computed in 64 bits, so a 32-bit unit count cannot overflow it.
        const char* octeti = Octeti(unitati * 2);
        QString text(unitati, Qt::Uninitialized);
        qFromLittleEndian<quint16>(octeti, unitati, text.data());
        return text;
    }
    default:
        Deteriorat(QStringLiteral("la octetul %1 se astepta un text, dar eticheta este %2").arg(inceput).arg(tip));
    }
}

const char* TFluxEtichetat::Octeti(qint64 numar)
{
    // The check comes before the position moves, so pozitie_ never passes the end of the data. The
    // returned pointer aims into date_ and is valid only while date_ is unchanged.
    if (numar > date_.size() - pozitie_)
        Deteriorat(QStringLiteral("se termina la octetul %1, in mijlocul unei valori").arg(date_.size()));
    const char* inceput = date_.constData() + pozitie_;
    pozitie_ += numar;
    return inceput;
}

void TFluxEtichetat::Deteriorat(const QString& detaliu) const
{
    throw EMerovat(QStringLiteral("%1 este deteriorat: %2.").arg(sursa_, detaliu));
}
