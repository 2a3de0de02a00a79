#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "printing/ListaParticularizareTextArea.h"
#include "printing/PrintMerovat.h"
#include "printing/ServiciiDesenQt.h"
#include "printing/ServiciiImprimantaQt.h"
#include "printing/TiparirePagina.h"
#include "printing/UmplereFormular.h"
#include "support/BazaTest.h"
#include "support/CuvintePdf.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace BazaTest;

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

    const QDir dosarPdf(QDir::homePath() + QStringLiteral("/PDF"));
    const QDateTime inceput = QDateTime::currentDateTime().addSecs(-1);
    imprimanta.SeteazaCurenta(coada);
    imprimanta.PregatesteImprimanta(false);
    const TMasuriDispozitiv masuri = imprimanta.MasuriDispozitiv();
    imprimanta.Tipareste(QStringLiteral("Quorvel - fata"), [&](QPainter& p) {
        TServiciiDesenQt servicii(p);
        TiparestePagina(*fereastra.FormularDePrintat1, servicii, masuri, false, 0, 0);
    });

    // cups-pdf writes the file a moment after the job is queued.
    QString nou;
    for (QDeadlineTimer termen(60000); nou.isEmpty() && !termen.hasExpired(); QThread::msleep(100)) {
        for (const QFileInfo& fisier : dosarPdf.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
            if (fisier.lastModified() >= inceput && fisier.size() > 0)
                nou = fisier.absoluteFilePath();
        }
    }
    ASSERT_FALSE(nou.isEmpty()) << "cups-pdf wrote no file";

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
