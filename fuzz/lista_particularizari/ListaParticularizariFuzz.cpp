// A whole customisation file (licenta.lic) over hostile bytes: the bytes are
// written to a file and the list loads it. A file that loads is saved again,
// and the saved file must load to the same records.
#include "Verificare.h"
#include "common/EMerovat.h"
#include "printing/ListaParticularizareTextArea.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdlib>
#include <cstdint>

namespace {

const QTemporaryDir& Dosar()
{
    static const QTemporaryDir dosar;
    VERIFICA(dosar.isValid());
    return dosar;
}

void Scrie(const QString& cale, const uint8_t* data, size_t size)
{
    QFile fisier(cale);
    VERIFICA(fisier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    VERIFICA(fisier.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
}

bool LaFel(const TParticularizareTextArea& a, const TParticularizareTextArea& b)
{
    return a.NumeFormular == b.NumeFormular && a.NumeZona == b.NumeZona && a.Aliniere == b.Aliniere
        && a.DeplasareOrizontala == b.DeplasareOrizontala && a.DeplasareVerticala == b.DeplasareVerticala
        && a.NumeFont == b.NumeFont && a.TextRedefinit == b.TextRedefinit && a.Italic == b.Italic
        && a.Bold == b.Bold && a.NumeFontSistem == b.NumeFontSistem;
}

bool TextValid(const TParticularizareTextArea& r)
{
    return r.NumeFormular.isValidUtf16() && r.NumeZona.isValidUtf16() && r.NumeFont.isValidUtf16()
        && r.TextRedefinit.isValidUtf16() && r.NumeFontSistem.isValidUtf16();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString cale = Dosar().filePath(QStringLiteral("licenta.lic"));
    Scrie(cale, data, size);
    TListaParticularizareTextArea lista(cale);
    try {
        lista.Incarca();
    } catch (const EMerovat&) {
        return 0;
    }

    const QString copie = Dosar().filePath(QStringLiteral("copie.lic"));
    TListaParticularizareTextArea salvata(copie);
    salvata.Inregistrari() = lista.Inregistrari();
    salvata.Salveaza();
    TListaParticularizareTextArea recitita(copie);
    recitita.Incarca();
    VERIFICA(recitita.Inregistrari().size() == lista.Inregistrari().size());
    for (size_t i = 0; i < lista.Inregistrari().size(); ++i) {
        const TParticularizareTextArea& r = lista.Inregistrari()[i];
        // A loaded area never moves by more than half a millimetre.
        VERIFICA(std::abs(r.DeplasareOrizontala) <= 1 && std::abs(r.DeplasareVerticala) <= 1);
        // A UTF-16 text with a lone surrogate cannot be written in UTF-8 as it is.
        VERIFICA(!TextValid(r) || LaFel(r, recitita.Inregistrari()[i]));
    }
    return 0;
}
