/*
 * Wraps a minizip handle that stays open for the object's lifetime: the constructor opens it or
 * throws, and the destructor closes it. Citeste finds a part with Contine, checks its header, then
 * inflates it in 64 KiB chunks, enforcing MarimeMaxima both on the declared size and on the bytes
 * actually produced.
 */
#include "import/ArhivaZip.h"

#include "import/CititorRegistru.h"

#include <QFile>
#include <minizip/unzip.h>

namespace {

// The case-sensitivity argument that Contine passes to unzLocateFile.
constexpr int cautareFaraMajuscule = 2;

}

TArhivaZip::TArhivaZip(const QString& cale)
    : cale_(cale), zip_(unzOpen64(QFile::encodeName(cale).constData()))
{
    if (!zip_)
        throw TCititorRegistru::EroareCitire(cale_, QStringLiteral("arhiva este deteriorata sau trunchiata"));
}

TArhivaZip::~TArhivaZip()
{
    unzClose(zip_);
}

bool TArhivaZip::Contine(const QString& parte) const
{
    // A successful lookup also makes the part minizip's current file, which Citeste then reads.
    return unzLocateFile(zip_, parte.toUtf8().constData(), cautareFaraMajuscule) == UNZ_OK;
}

QByteArray TArhivaZip::Citeste(const QString& parte) const
{
    const auto eroare = [&](const char* motiv) {
        return TCititorRegistru::EroareCitire(cale_, QStringLiteral("partea \"%1\" %2").arg(parte, QLatin1String(motiv)));
    };
    if (!Contine(parte))
        throw eroare("lipseste din arhiva");
    unz_file_info64 informatii{};
    if (unzGetCurrentFileInfo64(zip_, &informatii, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        throw eroare("din arhiva este deteriorata");
    if (informatii.flag & 1)
        throw eroare("este criptata");
    // The declared size is checked first, so the reserve below never asks for more than
    // MarimeMaxima.
    if (informatii.uncompressed_size > quint64(MarimeMaxima))
        throw eroare("depaseste 200 MB la dezarhivare");
    if (unzOpenCurrentFile(zip_) != UNZ_OK)
        throw eroare("din arhiva este deteriorata");
    QByteArray continut;
    continut.reserve(qsizetype(informatii.uncompressed_size));
    char bucata[64 * 1024];
    for (;;) {
        const int citit = unzReadCurrentFile(zip_, bucata, sizeof bucata);
        if (citit < 0) {
            unzCloseCurrentFile(zip_);
            throw eroare("din arhiva este deteriorata");
        }
        if (citit == 0)
            break;
        // The declared size can be wrong, so the running total is checked as well; the current
        // file is closed before each throw.
        if (continut.size() + citit > MarimeMaxima) {
            unzCloseCurrentFile(zip_);
            throw eroare("depaseste 200 MB la dezarhivare");
        }
        continut.append(bucata, citit);
    }
    // Closing checks the CRC of everything read.
    if (unzCloseCurrentFile(zip_) != UNZ_OK)
        throw eroare("din arhiva este deteriorata");
    return continut;
}
