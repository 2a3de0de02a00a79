#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "printing/ListaParticularizareTextArea.h"
#include "printing/PrintMerovat.h"
#include "printing/PrintWiz.h"
#include "printing/ServiciiImprimanta.h"
#include "printing/ServiciiDesenQt.h"
#include "printing/ServiciiImprimantaQt.h"
#include "printing/TiparirePagina.h"
#include "printing/UmplereFormular.h"
#include "support/BazaTest.h"
#include "support/Butoane.h"
#include "support/CuvintePdf.h"

#include <QDeadlineTimer>
#include <QPrinterInfo>
#include <QImage>
#include <QProcess>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

using namespace BazaTest;

namespace {

// Where the "PDF" queue's cups-pdf writes this user's files, as
// scripts/cups-pdf.sh sets the queue up: not under $HOME, which the print
// system does not know.
QDir DosarPdf()
{
    const passwd* utilizator = getpwuid(getuid());
    return QDir(QStringLiteral("/var/spool/cups-pdf/merovat/")
        + QString::fromLocal8Bit(utilizator ? utilizator->pw_name : "nimeni"));
}

// The PDFs cups-pdf wrote since a moment for the jobs among titluri (it names
// a file after its job's title, blanks as "_"), waiting within a bound for all.
QStringList PdfuriNoi(const QDateTime& dela, const QStringList& titluri)
{
    QStringList gasite;
    for (QDeadlineTimer termen(60000); gasite.size() < titluri.size() && !termen.hasExpired(); QThread::msleep(100)) {
        gasite.clear();
        for (const QString& titlu : titluri) {
            const QString prefix = QString(titlu).replace(QLatin1Char(' '), QLatin1Char('_'));
            const QFileInfoList fisiere = DosarPdf().entryInfoList({prefix + QStringLiteral("*.pdf")}, QDir::Files);
            const auto nou = std::find_if(fisiere.begin(), fisiere.end(),
                [&dela](const QFileInfo& fisier) { return fisier.lastModified() >= dela && fisier.size() > 0; });
            if (nou != fisiere.end())
                gasite << nou->absoluteFilePath();
        }
    }
    return gasite;
}

// Removes the files when it goes.
struct TFisiereDeSters {
    QStringList cai;
    ~TFisiereDeSters()
    {
        for (const QString& cale : cai)
            QFile::remove(cale);
    }
};

}

// Prints a filled certificate page through the print system's "PDF" queue
// (cups-pdf), as a school prints on its printer, and reads the PDF it makes.
TEST(CupsPdf, ACertificatePageGoesThroughThePrintSystem)
{
    TServiciiImprimantaQt imprimanta;
    const int coada = static_cast<int>(imprimanta.Imprimante().indexOf(QStringLiteral("PDF")));
    if (coada < 0)
        GTEST_SKIP() << "no CUPS queue named PDF (scripts/cups-pdf.sh makes it)";

    TDosarTest dosar;
    auto dm = dosar.Pornit();
    QTemporaryDir temporar;
    FolosesteFisierulParticularizari(temporar.filePath("licenta.lic"));
    const int elev = AdaugaInregistrare(*dm, "ELEVI");
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, "POPESCU ION");
    TPrintMerovat fereastra;
    UmpleFormular(*dm, &fereastra, elev);

    imprimanta.SeteazaCurenta(coada);
    imprimanta.PregatesteImprimanta(false);
    const TMasuriDispozitiv masuri = imprimanta.MasuriDispozitiv();
    // A title of its own names the file cups-pdf writes for this job.
    const QDateTime inceput = QDateTime::currentDateTime().addSecs(-1);
    const QString titlu = QStringLiteral("Certificat%1").arg(QDateTime::currentMSecsSinceEpoch());
    imprimanta.Tipareste(titlu, [&](QPainter& p) {
        TServiciiDesenQt servicii(p);
        TiparestePagina(*fereastra.FormularDePrintat1, servicii, masuri, false, 0, 0);
    });

    // cups-pdf writes the file a moment after the job is queued.
    TFisiereDeSters tiparite{PdfuriNoi(inceput, {titlu})};
    ASSERT_EQ(tiparite.cai.size(), 1) << "cups-pdf wrote no file in " << DosarPdf().path().toStdString();
    const QString nou = tiparite.cai.first();

    // The PDF comes back as a portrait A4 page with the landscape sheet turned a
    // quarter to the left; its fonts lose their text, so look at the ink instead.
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                                               QStringLiteral("-png"), QStringLiteral("-singlefile"), nou,
                                               temporar.filePath(QStringLiteral("pagina"))});
    ASSERT_TRUE(pdftoppm.waitForFinished(60000));
    const QImage imagine(temporar.filePath(QStringLiteral("pagina.png")));
    ASSERT_EQ(imagine.size(), QSize(595, 842));
    const auto cerneala = [&](const TFormularTextArea& zona) {
        const double stanga = zona._Left() + zona.Pagina()->DeltaStanga;
        const QRectF peFoaie(zona._Top(), 297.0 - stanga - zona._Width(), zona._Height(), zona._Width());
        const QRect pixeli(QPoint(qRound(peFoaie.left() * 72 / 25.4), qRound(peFoaie.top() * 72 / 25.4)),
                           QPoint(qRound(peFoaie.right() * 72 / 25.4), qRound(peFoaie.bottom() * 72 / 25.4)));
        int negre = 0;
        for (int y = pixeli.top(); y <= pixeli.bottom(); ++y) {
            for (int x = pixeli.left(); x <= pixeli.right(); ++x)
                negre += imagine.valid(x, y) && qGray(imagine.pixel(x, y)) < 128 ? 1 : 0;
        }
        return negre;
    };
    EXPECT_GT(cerneala(*fereastra.findChild<TFormularTextArea*>("FormularTextArea2")), 20);   // the name
    EXPECT_EQ(cerneala(*fereastra.findChild<TFormularTextArea*>("FormularTextArea3")), 0);    // an empty area
}

// The calibration wizard's three test sheets go through the "PDF" queue.
TEST(CupsPdf, TheCalibrationTestSheetsGoThroughThePrintSystem)
{
    if (!QPrinterInfo::availablePrinterNames().contains(QStringLiteral("PDF")))
        GTEST_SKIP() << "no CUPS queue named PDF (scripts/cups-pdf.sh makes it)";
    QTemporaryDir setari;
    InstaleazaServiciiImprimanta(nullptr);
    const QDateTime inceput = QDateTime::currentDateTime().addSecs(-1);
    TPrintWiz wizard;
    wizard.show();
    QTreeWidget* imprimante = wizard.findChild<QTreeWidget*>();
    ASSERT_TRUE(imprimante);
    const QList<QTreeWidgetItem*> pdf = imprimante->findItems(QStringLiteral("PDF"), Qt::MatchExactly);
    ASSERT_EQ(pdf.size(), 1);
    imprimante->setCurrentItem(pdf.first());
    Apasa(wizard, QStringLiteral("Inainte"));  // to the feed modes
    Apasa(wizard, QStringLiteral("Alimentarea prin partea de sus"));
    for (int pagina : {5, 6, 7, 8, 9}) {
        Apasa(wizard, QStringLiteral("Inainte"));
        EXPECT_EQ(wizard.Pagina(), pagina);
    }
    const QStringList teste = {"Prima sageata", "A doua sageata", "Liniile orizonala si verticala"};
    const TFisiereDeSters tiparite{PdfuriNoi(inceput, teste)};
    EXPECT_EQ(tiparite.cai.size(), 3) << "in " << DosarPdf().path().toStdString();
    wizard.reject();
}
