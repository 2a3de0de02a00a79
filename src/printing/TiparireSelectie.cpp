#include "printing/TiparireSelectie.h"

#include "common/EMerovat.h"
#include "common/Mesaje.h"
#include "printing/AllStuffReg.h"
#include "printing/DialogTiparireLot.h"
#include "printing/InsertPaperForm.h"
#include "printing/ProgresLot.h"
#include "printing/ServiciiImprimanta.h"
#include "printing/TiparireFormular.h"
#include "printing/VerificareLot.h"

#include <QGuiApplication>
#include <QLineEdit>

namespace {

// Graduates [de, pana) of the list, by their first and last name in list order.
QString Interval(const std::vector<TElevLot>& elevi, int de, int pana)
{
    if (pana - de == 1)
        return QStringLiteral("\"%1\"").arg(elevi[de].nume);
    return QStringLiteral("de la \"%1\" pana la \"%2\"").arg(elevi[de].nume, elevi[pana - 1].nume);
}

// The graduates the user lets go on: all but those the check pass names, when
// the user agrees to go on without them. Empty when there is nothing to print.
std::vector<TElevLot> FaraProbleme(TDm& dm, QObject& formular, const std::vector<TElevLot>& elevi,
                                   const std::vector<int>& pagini)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<TProblemaElev> probleme;
    try {
        probleme = VerificaLot(dm, formular, elevi, pagini);
    } catch (...) {
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
    QGuiApplication::restoreOverrideCursor();
    if (probleme.empty())
        return elevi;
    QString lista;
    for (const TProblemaElev& p : probleme)
        lista += QStringLiteral("\n%1: %2").arg(p.elev.nume, p.problema);
    if (probleme.size() == elevi.size()) {
        Mesaje::Avertizare(QStringLiteral("Niciun elev din selectie nu poate fi tiparit:") + lista);
        return {};
    }
    if (!Mesaje::Confirmare(QStringLiteral("Elevi care nu pot fi tipariti asa cum sunt (%1):").arg(probleme.size())
                            + lista + QStringLiteral("\n\nContinuati tiparirea fara ei?")))
        return {};
    std::vector<TElevLot> ramasi;
    for (const TElevLot& elev : elevi) {
        if (std::none_of(probleme.begin(), probleme.end(), [&](const TProblemaElev& p) { return p.elev.id == elev.id; }))
            ramasi.push_back(elev);
    }
    return ramasi;
}

// How far a run got: the first tiparite graduates printed whole, up to doarFata only on their front.
struct TRezultatLot {
    int tiparite = 0;
    int doarFata = 0;
};

// On the calibrated printer: each chosen side as one job, after the
// insert-paper dialog has placed it; the back job only for the graduates whose
// front was printed. False when there is no calibrated printer to print on.
bool PeHartie(TDm& dm, QObject& formular, IServiciiImprimanta& imprimanta, const std::vector<TElevLot>& elevi,
              const std::vector<int>& pagini, TProgresLot& progres, const TContinuareLot& continua,
              QWidget* parinte, TRezultatLot& rezultat)
{
    if (!ImprimantaCalibrata(parinte))
        return false;
    TAllStuffReg setari;
    TInsertPaperForm hartie(parinte);
    std::vector<TElevLot> deTiparit = elevi;
    for (const int pagina : pagini) {
        const std::optional<TAsezarePagina> asezare = AsezareDinDialog(hartie, pagina, setari);
        if (!asezare)
            break;
        std::array<TAsezarePagina, 2> asezari;
        asezari[pagina] = *asezare;
        progres.show();
        const int facute = TiparesteLucrare(dm, formular, imprimanta,
            pagina == 0 ? QStringLiteral("Quorvel - fata") : QStringLiteral("Quorvel - verso"), deTiparit, {pagina},
            asezari, continua);
        progres.hide();
        deTiparit.resize(facute);
        (pagini.size() > 1 && pagina == pagini.front() ? rezultat.doarFata : rezultat.tiparite) = facute;
        if (progres.Oprit())
            break;
    }
    return true;
}

}

QString MesajTiparire(const std::vector<TElevLot>& elevi, int tiparite, int doarFata)
{
    const int n = static_cast<int>(elevi.size());
    QString mesaj = tiparite == 0
        ? QStringLiteral("Nu a fost tiparit niciun elev.")
        : QStringLiteral("Au fost tipariti %1 din %2 elevi: %3.").arg(tiparite).arg(n).arg(Interval(elevi, 0, tiparite));
    if (doarFata > tiparite)
        mesaj += QStringLiteral("\nS-a tiparit doar fata pentru %1.").arg(Interval(elevi, tiparite, doarFata));
    if (tiparite < n)
        mesaj += QStringLiteral("\nNu au fost tipariti complet: %1.").arg(Interval(elevi, tiparite, n));
    return mesaj;
}

void TiparesteSelectia(TDm& dm, QObject& formular, const std::vector<TElevLot>& selectati, QWidget* parinte)
{
    if (selectati.empty()) {
        Mesaje::Informare(QStringLiteral("Va rog selectati cel putin un elev!"));
        return;
    }
    IServiciiImprimanta& imprimanta = ServiciiImprimanta();
    QString calibrata;
    {
        const TAllStuffReg setari;
        if (setari.Configurat)
            calibrata = setari.NumeImprimanta;
    }
    TDialogTiparireLot dialog(static_cast<int>(selectati.size()), imprimanta.Imprimante(), calibrata, parinte);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<int> pagini = NumerePagini(dialog.Pagini());
    const std::vector<TElevLot> elevi = FaraProbleme(dm, formular, selectati, pagini);
    if (elevi.empty())
        return;

    TProgresLot progres(static_cast<int>(elevi.size()), parinte);
    const auto continua = [&](int k, int pagina) {
        return progres.Arata(k, elevi[k].nume, pagina == 0 ? QStringLiteral("fata") : QStringLiteral("verso"));
    };
    TRezultatLot rezultat;
    try {
        if (dialog.EstePdf()) {
            imprimanta.SeteazaCurenta(static_cast<int>(imprimanta.Imprimante().size()) - 1);
            imprimanta.SeteazaFisierPdf(dialog.Fisier->text());
            const std::array<TAsezarePagina, 2> asezari = AsezariPdf(TAllStuffReg());
            progres.show();
            rezultat.tiparite = TiparesteLucrare(dm, formular, imprimanta, QStringLiteral("Quorvel - selectie"), elevi,
                                                 pagini, asezari, continua);
        } else if (!PeHartie(dm, formular, imprimanta, elevi, pagini, progres, continua, parinte, rezultat)) {
            return;
        }
    } catch (const EMerovat& e) {
        // What was printed before the failure is told with it, so the run can be resumed.
        progres.hide();
        Mesaje::Eroare(e.Mesaj() + QStringLiteral("\n\n") + MesajTiparire(elevi, rezultat.tiparite, rezultat.doarFata));
        return;
    }
    progres.hide();
    Mesaje::Informare(MesajTiparire(elevi, rezultat.tiparite, rezultat.doarFata));
}
