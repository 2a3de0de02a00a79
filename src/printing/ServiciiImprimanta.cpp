/*
 * Chooses the printer services for the whole process and the way a PDF path is asked for.
 * ServiciiImprimanta returns installed services when there are any. Otherwise it returns a Qt
 * instance made on first use and deleted by a post routine. CaleFisierPdf goes to an installed
 * chooser when there is one, or else to a save dialog that remembers its folder in the user
 * settings. AlegeFisierPdf passes the chosen path on to the services.
 */
#include "printing/ServiciiImprimanta.h"

#include "common/SetariUtilizator.h"
#include "printing/ServiciiImprimantaQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace {

IServiciiImprimanta* instalate = nullptr;
TServiciiImprimantaQt* qt = nullptr;
TAlegereFisierPdf alegereInstalata;

// The printer goes away with the application, while the print system is still there.
void ElibereazaQt()
{
    // Registered with qAddPostRoutine, so it runs while the QCoreApplication is shutting down.
    delete qt;
    qt = nullptr;
}

// The file dialog, opened in the folder of the last PDF file, which it remembers.
QString DialogFisierPdf(QWidget* parinte, const QString& numePropus)
{
    QSettings setari = SetariUtilizator();
    const QString cheie = QStringLiteral("2006/Comun/DosarPdf");
    const QDir dosar(setari.value(cheie, QDir::homePath()).toString());
    QString cale = QFileDialog::getSaveFileName(parinte, QStringLiteral("Salvati pagina in fisierul PDF"),
        dosar.filePath(numePropus), QStringLiteral("Fisiere PDF (*.pdf)"));
    if (cale.isEmpty())
        return cale;
    // Example: "lista" and "lista.txt" become "lista.pdf" and "lista.txt.pdf", while "lista.PDF"
    // stays as it is.
    if (QFileInfo(cale).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        cale += QStringLiteral(".pdf");
    // Only a confirmed path updates the remembered folder; cancelling leaves it unchanged.
    setari.setValue(cheie, QFileInfo(cale).absolutePath());
    return cale;
}

}

const QString IServiciiImprimanta::NumeFisierPdf = QStringLiteral("Fisier PDF");

IServiciiImprimanta& ServiciiImprimanta()
{
    if (instalate)
        return *instalate;
    if (!qt) {
        qt = new TServiciiImprimantaQt;
        qAddPostRoutine(ElibereazaQt);
    }
    return *qt;
}

void InstaleazaServiciiImprimanta(IServiciiImprimanta* servicii) { instalate = servicii; }

QString CaleFisierPdf(QWidget* parinte, const QString& numePropus)
{
    // An empty std::function tests false, so installing an empty chooser brings the dialog back.
    return alegereInstalata ? alegereInstalata(parinte, numePropus) : DialogFisierPdf(parinte, numePropus);
}

bool AlegeFisierPdf(IServiciiImprimanta& servicii, QWidget* parinte, const QString& numePropus)
{
    const QString cale = CaleFisierPdf(parinte, numePropus);
    if (cale.isEmpty())
        return false;
    servicii.SeteazaFisierPdf(cale);
    return true;
}

void InstaleazaAlegereFisierPdf(TAlegereFisierPdf alegere) { alegereInstalata = std::move(alegere); }
