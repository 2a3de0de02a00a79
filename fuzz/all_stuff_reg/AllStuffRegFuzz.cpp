// The "all" value of the print settings over hostile text. The first byte picks
// the locale whose decimal separator the margins use (odd: Romanian, with a
// comma; even: C, with a point); the rest is the value, as UTF-8. A value that
// reads is written back, and what is written must read again to the same value.
#include "Verificare.h"
#include "common/EMerovat.h"
#include "printing/AllStuffReg.h"
#include "printing/MarginiFoaie.h"

#include <QLocale>
#include <cstddef>
#include <cstdint>

namespace {

bool LaFel(const TSetariTiparire& a, const TSetariTiparire& b)
{
    return a.Configurat == b.Configurat && a.PeParteaOpusa == b.PeParteaOpusa
        && a.LinieVerticalaDreapta == b.LinieVerticalaDreapta && a.LinieOrizontalaJos == b.LinieOrizontalaJos
        && a.ModAlimentare == b.ModAlimentare && a.StangaFata == b.StangaFata && a.SusFata == b.SusFata
        && a.StangaVerso == b.StangaVerso && a.SusVerso == b.SusVerso && a.NumeImprimanta == b.NumeImprimanta
        && a.IndexImprimanta == b.IndexImprimanta;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    QLocale::setDefault(data[0] & 1 ? QLocale(QLocale::Romanian, QLocale::Romania) : QLocale::c());
    const QString valoare = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    TSetariTiparire citite;
    const TSetariTiparire neatinse = citite;
    try {
        TAllStuffReg::CitesteAll(valoare, citite);
    } catch (const EMerovat&) {
        VERIFICA(LaFel(citite, neatinse));
        return 0;
    }
    VERIFICA(citite.ModAlimentare <= 4 && citite.IndexImprimanta >= 0);
    VERIFICA(MarginiFoaie::PeFoaie(citite.StangaFata, true) && MarginiFoaie::PeFoaie(citite.SusFata, false)
        && MarginiFoaie::PeFoaie(citite.StangaVerso, true) && MarginiFoaie::PeFoaie(citite.SusVerso, false));

    // The margins are written with 15 significant digits: after one writing
    // they stay the same.
    const QString scrisa = TAllStuffReg::ValoareAll(citite);
    TSetariTiparire recitite;
    TAllStuffReg::CitesteAll(scrisa, recitite);
    VERIFICA(recitite.NumeImprimanta == citite.NumeImprimanta);
    VERIFICA(TAllStuffReg::ValoareAll(recitite) == scrisa);
    TSetariTiparire aTreia;
    TAllStuffReg::CitesteAll(TAllStuffReg::ValoareAll(recitite), aTreia);
    VERIFICA(LaFel(aTreia, recitite));
    return 0;
}
