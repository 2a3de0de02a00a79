/*
 * Menu actions that back up and restore the working database through the gbak service.
 * CopieDeSiguranta asks for a file name, stores the chosen folder in the user settings and passes
 * the file to SalveazaIn. Restaureaza refuses a server database, asks for a backup file and a
 * confirmation, then passes the file to RestaureazaDin. Both run their work inside CuProgres,
 * which shows the service's output lines in a progress window and reports the result afterwards.
 */
#include "app/ComenziCopii.h"

#include "app/FereastraProgres.h"
#include "common/EMerovat.h"
#include "common/Mesaje.h"
#include "common/SetariUtilizator.h"
#include "datastore/CopieSiguranta.h"
#include "datastore/CopiiAutomate.h"
#include "datastore/Dm.h"
#include "datastore/RestaurareBaza.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

const QString filtruCopii = QStringLiteral("Copii de siguranta (*.fbk);;Toate fisierele (*)");

// Settings key for the last folder used for a backup; the home folder is used when it is not set.
const QString cheieDosar = QStringLiteral("2006/Comun/DosarCopii");

// Runs lucru with a progress window that shows the service's lines; an error
// is shown once the window has closed. True when lucru succeeded.
bool CuProgres(const QString& titlu, const QString& text, QWidget* parinte,
               const std::function<void(const ServiciuGbak::Linie&)>& lucru)
{
    QString eroare;
    {
        // The window lives in its own block, so it is destroyed, and so closed, before
        // Mesaje::Eroare shows a message box.
        TFereastraProgres progres(titlu, text, parinte);
        try {
            // Each line the service reports goes to the window as it arrives. Only EMerovat is
            // caught here; any other exception propagates after the window is destroyed.
            lucru([&](const QString& linie) { progres.AdaugaLinie(linie); });
        } catch (const EMerovat& e) {
            eroare = e.Mesaj();
        }
    }
    if (eroare.isEmpty())
        return true;
    Mesaje::Eroare(eroare);
    return false;
}

// A database on a server is restored on the server, by whoever looks after it,
// once every workstation has stopped using it: replaced from here, it would
// change under the other workstations' feet.
bool PeServer(const TDm& dm)
{
    // A local database returns false with no message. A server database shows a warning and
    // returns true, so the caller stops.
    if (!dm.Conexiune.server)
        return false;
    Mesaje::Avertizare(QStringLiteral("Programul lucreaza cu baza de date %1. O baza de date de pe server se reface "
                                      "dintr-o copie de siguranta pe server, de catre administratorul lui, dupa ce "
                                      "toate calculatoarele au inchis programul (cu gbak, vezi README). Din acest "
                                      "calculator nu s-a schimbat nimic.")
                           .arg(dm.Conexiune.Descriere()));
    return true;
}

}

namespace ComenziCopii {

void CopieDeSiguranta(TDm& dm, QWidget* parinte)
{
    QSettings setari = SetariUtilizator();
    // The suggested file name is built from the current date and time, inside the last folder
    // used.
    const QDir dosar(setari.value(cheieDosar, QDir::homePath()).toString());
    QString fisier = QFileDialog::getSaveFileName(
        parinte, QStringLiteral("Copie de siguranta"),
        dosar.filePath(CopieSiguranta::NumeImplicit(QDateTime::currentDateTime())), filtruCopii);
    // Cancelling the dialog leaves the stored folder unchanged.
    if (fisier.isEmpty())
        return;
    // A name typed with no extension gets .fbk; a name with any other extension is kept as typed.
    if (QFileInfo(fisier).suffix().isEmpty())
        fisier += QStringLiteral(".fbk");
    // The folder is stored before the backup runs, so it is remembered even if the backup fails.
    setari.setValue(cheieDosar, QFileInfo(fisier).absolutePath());
    SalveazaIn(dm, fisier, parinte);
}

bool SalveazaIn(TDm& dm, const QString& fisier, QWidget* parinte)
{
    const bool reusit = CuProgres(QStringLiteral("Copie de siguranta"),
                                  QStringLiteral("Se scrie si se verifica copia de siguranta..."), parinte,
                                  [&](const ServiciuGbak::Linie& linie) {
                                      // A server database is backed up through its connection, and
                                      // a local one from the working file's path.
                                      if (dm.Conexiune.server)
                                          CopieSiguranta::Salveaza(dm.Conexiune, fisier, linie);
                                      else
                                          CopieSiguranta::Salveaza(dm.CaleBazaDeLucru(), fisier, linie);
                                  });
    if (reusit)
        Mesaje::Informare(QStringLiteral("Copia de siguranta a fost scrisa si verificata:\n%1")
                              .arg(QDir::toNativeSeparators(fisier)));
    return reusit;
}

bool Restaureaza(TDm& dm, QWidget* parinte)
{
    // Checked before the file dialog, so nothing is asked for a server database.
    if (PeServer(dm))
        return false;
    const QString fisier = QFileDialog::getOpenFileName(
        parinte, QStringLiteral("Restaureaza"), CopiiAutomate::Dosar(dm.CaleBazaDeLucru()), filtruCopii);
    if (fisier.isEmpty())
        return false;
    if (!Mesaje::Confirmare(QStringLiteral("Datele din program vor fi inlocuite cu cele din copia de siguranta\n%1\n\n"
                                           "Baza de date de acum se pastreaza intr-un fisier alaturi. Continuati?")
                                .arg(QDir::toNativeSeparators(fisier))))
        return false;
    return RestaureazaDin(dm, fisier, parinte);
}

bool RestaureazaDin(TDm& dm, const QString& fisier, QWidget* parinte)
{
    QString pastrat;
    if (!CuProgres(QStringLiteral("Restaureaza"),
                   QStringLiteral("Se reface si se verifica baza de date din copia de siguranta..."), parinte,
                   [&](const ServiciuGbak::Linie& linie) {
                       // pastrat receives the path where the previous database was kept. When it
                       // is empty, the final message leaves that part out.
                       pastrat = RestaureazaBazaDeLucru(dm, fisier, QDateTime::currentDateTime(), linie);
                   }))
        return false;
    QString text = QStringLiteral("Baza de date a fost refacuta din copia de siguranta\n%1").arg(QDir::toNativeSeparators(fisier));
    if (!pastrat.isEmpty())
        text += QStringLiteral("\n\nBaza de date dinainte este pastrata ca\n%1").arg(QDir::toNativeSeparators(pastrat));
    Mesaje::Informare(text);
    return true;
}

}
