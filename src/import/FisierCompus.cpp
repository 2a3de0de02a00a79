/*
 * Parses a compound document held in memory. The constructor checks the header, gathers the
 * allocation table's sectors from the header and the DIFAT chain into fat_, then reads the
 * directory chain into intrari_. Fluxuri reads each matching stream through Lant. Large streams
 * follow fat_ over file sectors; small ones follow the mini table over 64-byte pieces of the root
 * entry's mini stream. Every sector index, step count and size is checked, and any failure goes
 * through Deteriorat, which throws.
 */
#include "import/FisierCompus.h"

#include "import/CititorRegistru.h"

#include <QtEndian>
#include <algorithm>
#include <limits>

namespace {

constexpr quint32 sfarsitLant = 0xFFFFFFFE;
constexpr quint32 primulMarcaj = 0xFFFFFFFA;  // larger values mark free or special sectors
constexpr quint64 faraMarime = std::numeric_limits<quint64>::max();
constexpr qsizetype antet = 512;
constexpr qsizetype marimeIntrare = 128;
constexpr qsizetype marimeMiniSector = 64;
// Streams shorter than this live in the mini stream.
constexpr quint32 limitaMiniFlux = 4096;
constexpr quint8 tipFlux = 2;
constexpr quint8 tipRadacina = 5;

quint32 U32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

}

TFisierCompus::TFisierCompus(const QByteArray& continut, const QString& cale) : continut_(continut), cale_(cale)
{
    // Anything shorter than one header, or lacking the container's signature, is refused.
    if (continut_.size() < antet || !continut_.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")))
        Deteriorat();
    const char* a = continut_.constData();
    const quint16 deplasareSector = qFromLittleEndian<quint16>(a + 0x1E);
    // A shift of 9 gives 512-byte sectors and a shift of 12 gives 4096-byte ones; any other shift
    // is refused. So is a mini shift other than 6 (64 bytes, matching marimeMiniSector), and a
    // mini-stream cutoff other than limitaMiniFlux.
    if ((deplasareSector != 9 && deplasareSector != 12) || qFromLittleEndian<quint16>(a + 0x20) != 6
        || U32(a + 0x38) != limitaMiniFlux)
        Deteriorat();
    marimeSector_ = qsizetype(1) << deplasareSector;
    // In a version-3 file the stream size is read from 4 bytes only.
    versiune3_ = qFromLittleEndian<quint16>(a + 0x1A) == 3;
    primMiniFat_ = U32(a + 0x3C);
    // Whole sectors after the header: the allocation tables must lie in them.
    const qsizetype sectoare = std::max<qsizetype>(0, continut_.size() / marimeSector_ - 1);

    // The sectors of the allocation table: 109 in the header, the rest in a chain of their own.
    std::vector<quint32> sectoareFat;
    // Entries at or above primulMarcaj are markers, not sectors, and are skipped.
    for (int i = 0; i < 109; ++i) {
        if (U32(a + 0x4C + 4 * i) < primulMarcaj)
            sectoareFat.push_back(U32(a + 0x4C + 4 * i));
    }
    quint32 difat = U32(a + 0x44);
    // pasi bounds the DIFAT chain by the sector count, so a chain that loops throws instead of
    // running forever.
    for (qsizetype pasi = 0; difat < primulMarcaj; ++pasi) {
        if (pasi >= sectoare || qsizetype(difat) >= sectoare)
            Deteriorat();
        // File sector n lies at (n + 1) * marimeSector_, past the header's slot; with 512-byte
        // sectors, sector 0 starts at byte 512.
        const char* sector = a + (qsizetype(difat) + 1) * marimeSector_;
        // The last 4 bytes of a DIFAT sector point to the next one, so a 512-byte sector lists at
        // most 127 table sectors.
        for (qsizetype i = 0; i + 1 < marimeSector_ / 4; ++i) {
            if (U32(sector + 4 * i) < primulMarcaj)
                sectoareFat.push_back(U32(sector + 4 * i));
        }
        difat = U32(sector + marimeSector_ - 4);
    }
    if (qsizetype(sectoareFat.size()) > sectoare)
        Deteriorat();
    QByteArray fat;
    for (const quint32 s : sectoareFat) {
        if (qsizetype(s) >= sectoare)
            Deteriorat();
        // The table sectors are joined in the listed order, so entry k of fat_ describes file
        // sector k.
        fat.append(continut_.mid((qsizetype(s) + 1) * marimeSector_, marimeSector_));
    }
    fat_ = Tabel(fat);

    // The directory is read to the end of its chain, as its size is not stored; each 128-byte slot
    // is one entry.
    const QByteArray director = LantMare(U32(a + 0x30), faraMarime);
    for (qsizetype p = 0; p + marimeIntrare <= director.size(); p += marimeIntrare) {
        const char* e = director.constData() + p;
        // The name fills at most its 64-byte field; a longer length would read past it.
        const quint16 octetiNume = qFromLittleEndian<quint16>(e + 0x40);
        if (octetiNume > 64)
            Deteriorat();
        // The byte length counts the terminating zero. A name of 8 letters has 18 bytes, giving 18
        // / 2 - 1 = 8. The bound keeps the read inside the field.
        const qsizetype litere = qBound(0, octetiNume / 2 - 1, 31);
        const quint64 marime = versiune3_ ? U32(e + 0x78) : qFromLittleEndian<quint64>(e + 0x78);
        intrari_.push_back({QString::fromUtf16(reinterpret_cast<const char16_t*>(e), litere), quint8(e[0x42]),
                            U32(e + 0x74), marime});
    }
    // The first entry must be the root, since Fluxuri takes the mini stream from it.
    if (intrari_.empty() || intrari_.front().tip != tipRadacina)
        Deteriorat();
}

QList<QByteArray> TFisierCompus::Fluxuri(QStringView nume) const
{
    QList<QByteArray> fluxuri;
    for (const TIntrare& intrare : intrari_) {
        if (intrare.tip != tipFlux || intrare.nume.compare(nume, Qt::CaseInsensitive) != 0)
            continue;
        // Streams of limitaMiniFlux bytes or more live in ordinary sectors. Smaller ones are
        // chains of 64-byte mini sectors, counted from offset 0 of the root's mini stream.
        if (intrare.marime >= limitaMiniFlux) {
            fluxuri << LantMare(intrare.start, intrare.marime);
        } else {
            const TIntrare& radacina = intrari_.front();
            const QByteArray miniFlux = LantMare(radacina.start, radacina.marime);
            // The mini stream and its table are read again for each small stream that matches.
            const std::vector<quint32> miniFat = Tabel(LantMare(primMiniFat_, faraMarime));
            fluxuri << Lant(intrare.start, miniFat, miniFlux, 0, marimeMiniSector, intrare.marime);
        }
    }
    return fluxuri;
}

bool TFisierCompus::AreFlux(QStringView nume) const
{
    return std::any_of(intrari_.begin(), intrari_.end(), [nume](const TIntrare& intrare) {
        return intrare.tip == tipFlux && intrare.nume.compare(nume, Qt::CaseInsensitive) == 0;
    });
}

QByteArray TFisierCompus::Lant(quint32 start, const std::vector<quint32>& tabel, const QByteArray& sursa,
                               qsizetype deplasare, qsizetype marimeSector, quint64 marime) const
{
    // A stated size larger than the whole source cannot fit, and it is refused before the chain is
    // walked.
    if (marime != faraMarime && marime > quint64(sursa.size()))
        Deteriorat();
    QByteArray date;
    if (marime == 0)
        return date;
    // A chain without loops visits each sector of the source at most once.
    const qsizetype pasiMaximi = std::max<qsizetype>(0, (sursa.size() - deplasare + marimeSector - 1) / marimeSector);
    qsizetype pasi = 0;
    for (quint32 sector = start; sector != sfarsitLant && quint64(date.size()) < marime; sector = tabel[sector]) {
        const qsizetype pozitie = deplasare + qsizetype(sector) * marimeSector;
        // The sector is checked against the table before it becomes the next index, and against
        // the source before its bytes are copied.
        if (sector >= tabel.size() || ++pasi > pasiMaximi || pozitie >= sursa.size())
            Deteriorat();
        // A last sector cut short by the end of the file adds only the bytes present; the size
        // check below catches a stream that then falls short.
        date.append(sursa.constData() + pozitie, std::min(marimeSector, sursa.size() - pozitie));
    }
    if (marime != faraMarime) {
        if (quint64(date.size()) < marime)
            Deteriorat();
        // Sectors are whole, so the last one usually overshoots the size; truncation drops that
        // padding.
        date.truncate(qsizetype(marime));
    }
    return date;
}

QByteArray TFisierCompus::LantMare(quint32 start, quint64 marime) const
{
    return Lant(start, fat_, continut_, marimeSector_, marimeSector_, marime);
}

std::vector<quint32> TFisierCompus::Tabel(const QByteArray& date)
{
    // Trailing bytes that do not make a full 4-byte entry are dropped.
    std::vector<quint32> tabel(date.size() / 4);
    for (size_t i = 0; i < tabel.size(); ++i)
        tabel[i] = U32(date.constData() + 4 * i);
    return tabel;
}

void TFisierCompus::Deteriorat() const
{
    throw TCititorRegistru::EroareCitire(cale_, QStringLiteral("fisierul este deteriorat"));
}
