// The .xlsx reader (zip archive and XML parts) over hostile bytes. An input
// starting with "PK" is the workbook file itself. Any other input lists the
// archive's parts, each opening with a line "==> name" and running to the
// next such line; they are stored in a zip archive with right checksums, so
// that mutations of the XML reach the reader past the archive's checks.
#include "ParcurgeRegistru.h"

#include <QByteArray>
#include <QList>
#include <minizip/zip.h>

namespace {

const QByteArray Antet = "\n==> ";
// Longer names, or names holding a zero byte, are left out: zip cannot store them.
constexpr qsizetype NumeMaxim = 1000;

// The parts: text before the first "==> " line is no part.
QList<QByteArray> Parti(const QByteArray& intrare)
{
    const QByteArray text = '\n' + intrare;
    QList<QByteArray> parti;
    for (qsizetype inceput = text.indexOf(Antet); inceput >= 0;) {
        const qsizetype urmator = text.indexOf(Antet, inceput + Antet.size());
        parti << text.mid(inceput + Antet.size(), urmator < 0 ? -1 : urmator - inceput - Antet.size());
        inceput = urmator;
    }
    return parti;
}

void ScrieArhiva(const QString& cale, const QByteArray& intrare)
{
    zipFile zip = zipOpen64(QFile::encodeName(cale).constData(), APPEND_STATUS_CREATE);
    VERIFICA(zip);
    for (const QByteArray& parte : Parti(intrare)) {
        const qsizetype sfarsitNume = parte.indexOf('\n');
        const QByteArray nume = parte.left(sfarsitNume);
        const QByteArray continut = sfarsitNume < 0 ? QByteArray() : parte.mid(sfarsitNume + 1);
        if (nume.isEmpty() || nume.size() > NumeMaxim || nume.contains('\0'))
            continue;
        zip_fileinfo informatii{};
        VERIFICA(zipOpenNewFileInZip64(zip, nume.constData(), &informatii, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0)
                 == ZIP_OK);
        VERIFICA(zipWriteInFileInZip(zip, continut.constData(), unsigned(continut.size())) == ZIP_OK);
        VERIFICA(zipCloseFileInZip(zip) == ZIP_OK);
    }
    VERIFICA(zipClose(zip, nullptr) == ZIP_OK);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray octeti = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (octeti.startsWith("PK")) {
        ParcurgeRegistru(ScrieFisier(QStringLiteral("registru.xlsx"), data, size));
        return 0;
    }
    const QString cale = CaleFisier(QStringLiteral("registru.xlsx"));
    ScrieArhiva(cale, octeti);
    ParcurgeRegistru(cale);
    return 0;
}
