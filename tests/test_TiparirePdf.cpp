/*
 * Runs end-to-end checks through QPrinter. The fixture fills one graduate's certificate, and
 * Tipareste prints a single page into a PDF through TServiciiImprimantaQt, then reads back each
 * word's box in millimetres. CutiePeFoaie computes where an area should land, and Gaseste finds
 * the printed word nearest to it, since names repeat on the counterfoil.
 */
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

#include <QLineF>
#include <QPainter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

// Prints one page of a filled certificate into a real PDF through QPrinter and
// reads back where each word landed on the sheet.
class TiparirePdfTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    QTemporaryDir iesire;
    TPrintMerovat fereastra;
    // Initialised before SetUp runs, so the record id exists when SetUp writes its values.
    int elev = AdaugaInregistrare(*dm, "ELEVI");

    void SetUp() override
    {
        FolosesteFisierulParticularizari(iesire.filePath("licenta.lic"));
        ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, "POPESCU");
        ScrieValoare(*dm, "FATA", "C_CNP", "ELEVI", elev, "1000101000009");
        ScrieValoare(*dm, "SPATE", "D_PROBA_1", "ELEVI", elev, "Practica");
        UmpleFormular(*dm, &fereastra, elev);
    }

    // The PDF is named by the turn flag, so the upright and turned prints in one test keep
    // separate files. Measures are read after PregatesteImprimanta, as the page drawing needs
    // them.
    std::vector<TCuvantPdf> Tipareste(const TFormularDePrintat& pagina, bool roteste, double stanga, double sus)
    {
        TServiciiImprimantaQt imprimanta;
        imprimanta.SeteazaCurenta(static_cast<int>(imprimanta.Imprimante().size()) - 1);
        const QString cale = iesire.filePath(QStringLiteral("pagina%1.pdf").arg(roteste));
        imprimanta.SeteazaFisierPdf(cale);
        imprimanta.PregatesteImprimanta(false);
        const TMasuriDispozitiv masuri = imprimanta.MasuriDispozitiv();
        imprimanta.Tipareste("Quorvel - fata", [&](QPainter& p) {
            TServiciiDesenQt servicii(p);
            TiparestePagina(pagina, servicii, masuri, roteste, stanga, sus);
        });
        return CuvintePdf(cale);
    }

    // The word with that text nearest to a point (a name is printed on the certificate and its counterfoil).
    static const TCuvantPdf* Gaseste(const std::vector<TCuvantPdf>& cuvinte, const QString& text, const QPointF& langa)
    {
        // Returns null when no word has that text. The strict comparison keeps the first of two
        // equally near words.
        const TCuvantPdf* gasit = nullptr;
        for (const TCuvantPdf& c : cuvinte) {
            if (c.text == text && (!gasit || QLineF(c.cutie.center(), langa).length()
                                                 < QLineF(gasit->cutie.center(), langa).length()))
                gasit = &c;
        }
        return gasit;
    }

    // Where an area's box lies on the sheet, in millimetres.
    static QRectF CutiePeFoaie(const TFormularTextArea& zona, double stanga, double sus)
    {
        // The expected box is the area's position plus its own page's DeltaStanga and DeltaSus and
        // the extra offset; its size is unchanged. Any per-area customisation shift is not
        // included.
        const TFormularDePrintat* p = zona.Pagina();
        return QRectF(zona._Left() + p->DeltaStanga + stanga, zona._Top() + p->DeltaSus + sus, zona._Width(),
                      zona._Height());
    }
};

}

TEST_F(TiparirePdfTest, EveryTextLandsAtItsMillimetrePositionUprightAndTurned)
{
    const double stanga = 1.5, sus = 2.0;
    const QRectF cutieNume = CutiePeFoaie(*fereastra.findChild<TFormularTextArea*>("FormularTextArea2"), stanga, sus);
    const auto drepte = Tipareste(*fereastra.FormularDePrintat1, false, stanga, sus);
    const auto* nume = Gaseste(drepte, "POPESCU", cutieNume.center());
    ASSERT_TRUE(nume) << "no name in the PDF";
    EXPECT_NEAR(nume->cutie.center().x(), cutieNume.center().x(), 0.4);  // centred in its box
    EXPECT_NEAR(nume->cutie.bottom(), cutieNume.bottom(), 0.8);          // resting on the box's bottom
    EXPECT_GT(nume->cutie.top(), cutieNume.top() - 0.5);

    // The 13 digits of the CNP are printed on the counterfoil and on the certificate
    // (neighbouring boxes may be read back as one word).
    int cifre = 0;
    for (const TCuvantPdf& c : drepte) {
        if (std::all_of(c.text.begin(), c.text.end(), [](QChar ch) { return ch.isDigit(); }))
            cifre += static_cast<int>(c.text.size());
    }
    // 13 digits on the counterfoil and 13 on the certificate, counted across words, because
    // adjacent boxes may merge when read back.
    EXPECT_EQ(cifre, 26);

    const auto intoarse = Tipareste(*fereastra.FormularDePrintat1, true, stanga, sus);
    // On a landscape A4 sheet of 297 by 210 mm, a turned word's centre is the upright centre
    // mirrored about the sheet centre. The two centres therefore sum to the sheet size, and the
    // search starts from that mirrored point.
    const auto* intors = Gaseste(intoarse, "POPESCU", QPointF(297, 210) - nume->cutie.center());
    ASSERT_TRUE(intors);
    EXPECT_NEAR(intors->cutie.center().x() + nume->cutie.center().x(), 297.0, 0.5);
    EXPECT_NEAR(intors->cutie.center().y() + nume->cutie.center().y(), 210.0, 0.5);
}

TEST_F(TiparirePdfTest, TheBackPageUsesItsOwnCorrection)
{
    // The expected box comes from the back page's own deltas through zona.Pagina(), with no extra
    // offset.
    const QRectF cutie = CutiePeFoaie(*fereastra.FormularDePrintat2->findChild<TFormularTextArea*>("FormularTextArea8"), 0, 0);
    const auto cuvinte = Tipareste(*fereastra.FormularDePrintat2, false, 0, 0);
    const auto* proba = Gaseste(cuvinte, "Practica", cutie.center());
    ASSERT_TRUE(proba);
    EXPECT_NEAR(proba->cutie.center().x(), cutie.center().x(), 0.4);
    EXPECT_NEAR(proba->cutie.bottom(), cutie.bottom(), 0.8);
}
