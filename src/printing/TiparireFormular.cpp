/*
 * Prints the active preview page of one form on the printer the calibration was made on.
 * ImprimantaCalibrata makes that printer current or offers the calibration wizard.
 * AsezareDinDialog asks for the sheet and margins and writes the confirmed margins back into the
 * settings. TiparesteFormular chains the two, asks for a file when the current entry is the PDF
 * one, prepares the printer with portret false and draws the page's texts through the Qt painting
 * services.
 */
#include "printing/TiparireFormular.h"

#include "common/Mesaje.h"
#include "printing/AllStuffReg.h"
#include "printing/FormularDePrintat.h"
#include "printing/InsertPaperForm.h"
#include "printing/PrintMerovat.h"
#include "printing/PrintWiz.h"
#include "printing/ServiciiDesenQt.h"
#include "printing/ServiciiImprimanta.h"
#include "printing/TiparirePagina.h"

#include <QDialog>
#include <QTabWidget>

// Makes current the printer the calibration was made on: how the sheet goes
// through belongs to that printer. One no longer installed is named and the
// wizard offered. False when there is nothing calibrated to print on.
bool ImprimantaCalibrata(QWidget* parinte)
{
    QString nume;
    {
        // The settings object lives only in this block; just the printer name is carried past it.
        const TAllStuffReg prima;
        if (!prima.Configurat) {
            Mesaje::Informare(QStringLiteral("Configureaza imprimanta"));
            return false;
        }
        nume = prima.NumeImprimanta;
    }
    IServiciiImprimanta& servicii = ServiciiImprimanta();
    // An empty stored name counts as not found; otherwise the name is looked up in the current
    // printer list, which gives -1 when it is absent.
    const int index = nume.isEmpty() ? -1 : static_cast<int>(servicii.Imprimante().indexOf(nume));
    if (index >= 0) {
        servicii.SeteazaCurenta(index);
        return true;
    }
    const QString lipsa = nume.isEmpty()
        ? QStringLiteral("Setarile imprimantei nu spun pe ce imprimanta a fost configurata tiparirea.")
        : QStringLiteral("Imprimanta \"%1\", pe care a fost configurata tiparirea, nu mai este instalata.").arg(nume);
    // Declining gives false; accepting gives whatever the wizard's Arata reports.
    if (!Mesaje::Confirmare(lipsa + QStringLiteral("\n\nConfigurati acum imprimanta pe care tipariti diplomele?")))
        return false;
    // The wizard leaves the printer it calibrated current.
    return TPrintWiz(parinte).Arata();
}

std::optional<TAsezarePagina> AsezareDinDialog(TInsertPaperForm& dialog, int pagina, TAllStuffReg& setari)
{
    // Starts from the stored margins of the chosen side, unrotated: page 0 takes the front's
    // margins and any other number takes the back's. The dialog may change all three values.
    TAsezarePagina asezare{pagina == 0 ? setari.StangaFata : setari.StangaVerso,
                           pagina == 0 ? setari.SusFata : setari.SusVerso, false};
    // Only an accepted dialog writes the margins back into setari; the rotation is returned but
    // never stored.
    if (dialog.Executa(pagina, asezare.stanga, asezare.sus, asezare.roteste, setari) != QDialog::Accepted)
        return std::nullopt;
    (pagina == 0 ? setari.StangaFata : setari.StangaVerso) = asezare.stanga;
    (pagina == 0 ? setari.SusFata : setari.SusVerso) = asezare.sus;
    return asezare;
}

void TiparesteFormular(TPrintMerovat& fereastra)
{
    if (!ImprimantaCalibrata(&fereastra))
        return;
    TAllStuffReg setari;
    // Tab 1 is the back; every other index, including -1 when there is no tab, prints the front.
    const int pagina = fereastra.Pagini->currentIndex() == 1 ? 1 : 0;
    // The dialog is shown only after the printer check has passed, so a refused calibration never
    // reaches it.
    const std::optional<TAsezarePagina> asezare = AsezareDinDialog(*fereastra.InsertPaper(), pagina, setari);
    if (!asezare)
        return;

    IServiciiImprimanta& imprimanta = ServiciiImprimanta();
    // On the PDF entry a file must be chosen first; when AlegeFisierPdf returns false nothing is
    // printed.
    if (imprimanta.CurentaEstePdf()
        && !AlegeFisierPdf(imprimanta, &fereastra, pagina == 0 ? QStringLiteral("certificat-fata.pdf") : QStringLiteral("certificat-verso.pdf")))
        return;
    imprimanta.PregatesteImprimanta(false);
    // The measures are read after preparing, so they describe the printer as it is set up for this
    // job.
    const TMasuriDispozitiv masuri = imprimanta.MasuriDispozitiv();
    // Page 0 draws the first form page and page 1 the second; the drawing lambda captures foaie,
    // masuri and asezare by reference.
    const TFormularDePrintat& foaie = pagina == 0 ? *fereastra.FormularDePrintat1 : *fereastra.FormularDePrintat2;
    imprimanta.Tipareste(pagina == 0 ? QStringLiteral("Quorvel - fata") : QStringLiteral("Quorvel - verso"),
                         [&](QPainter& p) {
                             TServiciiDesenQt servicii(p);
                             TiparestePagina(foaie, servicii, masuri, asezare->roteste, asezare->stanga, asezare->sus);
                         });
}
