/*
 * Turns a page choice into page numbers, picks the placements used for PDF output and runs one
 * print job over many graduates. TiparesteLucrare fills the shared form for each graduate in turn
 * and draws each chosen page through TiparestePagina. It starts a new sheet between pages, and the
 * continuation callback can stop the job between them.
 */
#include "printing/TiparireLot.h"

#include "printing/FormularDePrintat.h"
#include "printing/ServiciiDesenQt.h"
#include "printing/ServiciiImprimanta.h"
#include "printing/TiparirePagina.h"
#include "printing/UmplereFormular.h"

#include <QPainter>

std::vector<int> NumerePagini(TPaginiLot pagini)
{
    switch (pagini) {
    case TPaginiLot::Fata:
        return {0};
    case TPaginiLot::Verso:
        return {1};
    // Ambele, like any value outside the enum, gives both pages with the front first.
    default:
        return {0, 1};
    }
}

std::array<TAsezarePagina, 2> AsezariPdf(const TSetariTiparire& setari)
{
    if (!setari.Configurat || setari.NumeImprimanta != IServiciiImprimanta::NumeFisierPdf)
        return {};
    // A side whose stored flag equals "D" is placed turned by 180 degrees.
    return {TAsezarePagina{setari.StangaFata, setari.SusFata, setari.OglindescFata == QLatin1String("D")},
            TAsezarePagina{setari.StangaVerso, setari.SusVerso, setari.OglindescVerso == QLatin1String("D")}};
}

int TiparesteLucrare(TDm& dm, QObject& formular, IServiciiImprimanta& imprimanta, const QString& titlu,
                     const std::vector<TElevLot>& elevi, const std::vector<int>& pagini,
                     const std::array<TAsezarePagina, 2>& asezari, const TContinuareLot& continua)
{
    const std::vector<TFormularDePrintat*> foi = PaginiFormular(formular);
    imprimanta.PregatesteImprimanta(false);
    const TMasuriDispozitiv masuri = imprimanta.MasuriDispozitiv();
    int tiparite = 0;
    imprimanta.Tipareste(titlu, [&](QPainter& p) {
        bool prima = true;
        for (int k = 0; k < static_cast<int>(elevi.size()); ++k) {
            UmpleFormular(dm, &formular, elevi[k].id);
            for (const int pagina : pagini) {
                // The callback is asked before every page, but its answer is ignored for the job's
                // first page, so that page is always drawn.
                if (continua && !continua(k, pagina) && !prima)
                    return;
                if (!prima)
                    imprimanta.PaginaNoua(p);
                prima = false;
                // asezari is indexed by page number, so pagini may hold only 0 and 1.
                const TAsezarePagina& a = asezari[pagina];
                TServiciiDesenQt servicii(p);
                TiparestePagina(*foi.at(pagina), servicii, masuri, a.roteste, a.stanga, a.sus);
            }
            // A graduate is counted only after all its pages are drawn. Example: 3 graduates, both
            // pages, stopped before graduate 1's back: graduate 0 is counted and the return leaves
            // tiparite at 1.
            ++tiparite;
        }
    });
    return tiparite;
}
