#include "printing/TiparireFormular.h"

#include "common/Mesaje.h"
#include "printing/AllStuffReg.h"
#include "printing/FormularDePrintat.h"
#include "printing/InsertPaperForm.h"
#include "printing/PrintMerovat.h"
#include "printing/ServiciiDesenQt.h"
#include "printing/ServiciiImprimanta.h"
#include "printing/TiparirePagina.h"

#include <QDialog>
#include <QTabWidget>

void TiparesteFormular(TPrintMerovat& fereastra)
{
    {
        const TAllStuffReg prima;
        if (!prima.Configurat) {
            Mesaje::Informare(QStringLiteral("Configureaza imprimanta"));
            return;
        }
    }
    TAllStuffReg setari;
    const int pagina = fereastra.Pagini->currentIndex() == 1 ? 1 : 0;
    double stanga = pagina == 0 ? setari.StangaFata : setari.StangaVerso;
    double sus = pagina == 0 ? setari.SusFata : setari.SusVerso;
    bool roteste = false;
    if (fereastra.InsertPaper()->Executa(pagina, stanga, sus, roteste, setari) != QDialog::Accepted)
        return;
    (pagina == 0 ? setari.StangaFata : setari.StangaVerso) = stanga;
    (pagina == 0 ? setari.SusFata : setari.SusVerso) = sus;

    IServiciiImprimanta& imprimanta = ServiciiImprimanta();
    if (imprimanta.CurentaEstePdf()
        && !AlegeFisierPdf(imprimanta, &fereastra, pagina == 0 ? QStringLiteral("certificat-fata.pdf") : QStringLiteral("certificat-verso.pdf")))
        return;
    imprimanta.PregatesteImprimanta(false);
    const TMasuriDispozitiv masuri = imprimanta.MasuriDispozitiv();
    const TFormularDePrintat& foaie = pagina == 0 ? *fereastra.FormularDePrintat1 : *fereastra.FormularDePrintat2;
    imprimanta.Tipareste(pagina == 0 ? QStringLiteral("Quorvel - fata") : QStringLiteral("Quorvel - verso"),
                         [&](QPainter& p) {
                             TServiciiDesenQt servicii(p);
                             TiparestePagina(foaie, servicii, masuri, roteste, stanga, sus);
                         });
}
