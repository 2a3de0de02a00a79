// The comma list of the print settings over hostile text, as UTF-8. Any text
// splits into items; the items joined and split again are the same items. The
// bytes cut at every 0xFF (never part of UTF-8) are also taken as items to join:
// split back they are the same items.
#include "Verificare.h"
#include "printing/ListaVirgule.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray octeti(reinterpret_cast<const char*>(data), qsizetype(size));

    const QStringList desparte = ListaVirgule::Desparte(QString::fromUtf8(octeti));
    VERIFICA(ListaVirgule::Desparte(ListaVirgule::Uneste(desparte)) == desparte);

    QStringList elemente;
    for (const QByteArray& bucata : octeti.split(char(0xFF)))
        elemente << QString::fromUtf8(bucata);
    VERIFICA(ListaVirgule::Desparte(ListaVirgule::Uneste(elemente)) == elemente);
    return 0;
}
