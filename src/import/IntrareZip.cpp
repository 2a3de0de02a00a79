/*
 * Exposes one named part of a zip archive as a read-only, sequential QIODevice backed by minizip.
 * The constructor finds the part and checks its header before opening it, throwing
 * TCititorRegistru::EroareCitire with a reason built by Motiv. readData then inflates on demand
 * and counts the bytes. On damage, a CRC mismatch or too much output, Esec stores the reason in
 * eroare_, and every later read returns -1. Exista opens a separate handle only to test whether
 * the part is present.
 */
#include "import/IntrareZip.h"

#include "import/CititorRegistru.h"

#include <QFile>
#include <minizip/unzip.h>

namespace {

bool Cauta(void* zip, const QString& parte)
{
    // The third argument of unzLocateFile selects case-insensitive name comparison.
    constexpr int faraMajuscule = 2;
    return unzLocateFile(zip, parte.toUtf8().constData(), faraMajuscule) == UNZ_OK;
}

}

void TIntrareZip::TInchide::operator()(void* zip) const
{
    // Closes any inner file still open, then the archive itself.
    unzCloseCurrentFile(zip);
    unzClose(zip);
}

TIntrareZip::TIntrareZip(const QString& cale, const QString& parte) : parte_(parte), zip_(Arhiva(cale))
{
    void* zip = zip_.get();
    const char* motiv = nullptr;
    unz_file_info64 informatii{};
    if (!Cauta(zip, parte))
        motiv = "lipseste din arhiva";
    else if (unzGetCurrentFileInfo64(zip, &informatii, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        motiv = "din arhiva este deteriorata";
    else if (informatii.flag & 1)
        motiv = "este criptata";
    else if (informatii.uncompressed_size > quint64(MarimeMaxima))
        motiv = "depaseste 200 MB la dezarhivare";
    else if (unzOpenCurrentFile(zip) != UNZ_OK)
        motiv = "din arhiva este deteriorata";
    if (motiv)
        throw TCititorRegistru::EroareCitire(cale, Motiv(motiv));
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool TIntrareZip::Exista(const QString& cale, const QString& parte)
{
    const std::unique_ptr<void, TInchide> zip = Arhiva(cale);
    return Cauta(zip.get(), parte);
}

qint64 TIntrareZip::readData(char* date, qint64 marime)
{
    if (!eroare_.isEmpty())
        return -1;
    if (terminat_)
        return 0;
    // Caps each request at 1 MiB so it fits minizip's unsigned length and int result; asking for
    // 5,000,000 bytes reads at most 1,048,576.
    const int citit = unzReadCurrentFile(zip_.get(), date, unsigned(std::min<qint64>(marime, 1 << 20)));
    if (citit < 0)
        return Esec("din arhiva este deteriorata");
    if (citit == 0) {
        terminat_ = true;
        // Closing checks the CRC of everything read.
        return unzCloseCurrentFile(zip_.get()) == UNZ_OK ? 0 : Esec("din arhiva este deteriorata");
    }
    citit_ += citit;
    // citit_ is the running total; once it passes MarimeMaxima the read fails, and eroare_ makes
    // every later call fail too.
    return citit_ > MarimeMaxima ? Esec("depaseste 200 MB la dezarhivare") : citit;
}

std::unique_ptr<void, TIntrareZip::TInchide> TIntrareZip::Arhiva(const QString& cale)
{
    std::unique_ptr<void, TInchide> zip(unzOpen64(QFile::encodeName(cale).constData()));
    if (!zip)
        throw TCititorRegistru::EroareCitire(cale, QStringLiteral("arhiva este deteriorata sau trunchiata"));
    return zip;
}

QString TIntrareZip::Motiv(const char* motiv) const
{
    return QStringLiteral("partea \"%1\" %2").arg(parte_, QLatin1String(motiv));
}

qint64 TIntrareZip::Esec(const char* motiv)
{
    eroare_ = Motiv(motiv);
    return -1;
}
