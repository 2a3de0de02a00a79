/*
 * Tests the filling of the certificate preview from stored values. SetUp clears the global print
 * settings and writes a graduate's name, CNP and first grade, plus a school value, then links the
 * graduate to that school. The tests run UmpleFormular or UmpleZona on a TPrintMerovat and read
 * its text areas, either by object name or by their Denumire1/Denumire2/Denumire3 bindings. They
 * check that filling never leaves a transaction open, that a faulty binding throws EMerovat with a
 * message naming the area, and that the list's print button keeps its preview between presses.
 */
#include "app/ButonFormular.h"
#include "app/ListaElevi.h"
#include "common/EMerovat.h"
#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "printing/PrintMerovat.h"
#include "printing/UmplereFormular.h"
#include "support/BazaTest.h"
#include "support/DialogModal.h"
#include "support/MesajeTest.h"

#include <QSettings>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

class UmplereTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    TMesajeTest mesaje;
    // elev and scoala are created after dm has started, because members are initialised in the
    // order they are declared.
    int elev = AdaugaInregistrare(*dm, "ELEVI");
    int scoala = AdaugaInregistrare(*dm, "SCOALA");

    void SetUp() override
    {
        QSettings setari(QSettings::NativeFormat, QSettings::UserScope, "Kelmar", "Vardex");
        // The whole "2006/Global" group is removed before each test, so values that Seteaza wrote
        // in an earlier test or run cannot change how grades are printed.
        setari.remove("2006/Global");
        ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, "POPESCU ŞTEFAN");
        ScrieValoare(*dm, "FATA", "C_CNP", "ELEVI", elev, "1000101000009");
        ScrieValoare(*dm, "SPATE", "D_NOTA_1", "ELEVI", elev, "9,5");
        ScrieValoare(*dm, "FATA", "C_SCOALA_PROVENIENTA_L1", "SCOALA", scoala, "Liceul Tehnologic");
        dm->LegaElev(elev, "SCOALA", scoala);
    }
    static void Seteaza(const char* cheie, const char* valoare)
    {
        QSettings setari(QSettings::NativeFormat, QSettings::UserScope, "Kelmar", "Vardex");
        setari.setValue(QStringLiteral("2006/Global/") + cheie, QString::fromUtf8(valoare));
    }
    static TFormularTextArea* Zona(TPrintMerovat& f, const char* nume)
    {
        // The search covers every descendant of the preview and returns null when no area has that
        // object name.
        return f.findChild<TFormularTextArea*>(QString::fromLatin1(nume));
    }
    static QString Cnp(TPrintMerovat& f, const char* camp)
    {
        // The CNP is printed one digit per area. Each area is bound to Merovat.FATA.<camp>, and
        // its Denumire2 gives the position, from 1 to 13. Looping over the positions on the
        // outside builds the digits in order whatever the child order is. For "1000101000009",
        // position 1 adds "1" and position 13 adds "9". A position with no area adds nothing.
        QString cifre;
        for (int pozitie = 1; pozitie <= 13; ++pozitie) {
            for (TFormularTextArea* z : f.FormularDePrintat1->findChildren<TFormularTextArea*>()) {
                if (z->Denumire1 == QStringLiteral("Merovat.FATA.") + camp && z->Denumire2.toInt() == pozitie)
                    cifre += z->Text();
            }
        }
        return cifre;
    }
};

}

TEST_F(UmplereTest, AGraduateFillsTheWholeCertificate)
{
    Seteaza("NotaDiploma", "NOTA/LITERE");
    Seteaza("ScriuCuLitereMari", "1");
    TPrintMerovat f;
    UmpleFormular(*dm, &f, elev);
    // Filling starts and ends its own work on the database, and no transaction may stay open
    // afterwards.
    EXPECT_FALSE(dm->Tr.InTransaction());
    EXPECT_EQ(Zona(f, "FormularTextArea2")->Text(), "POPESCU ŞTEFAN");
    EXPECT_EQ(Cnp(f, "C_CNP"), "1000101000009");
    // D_CNP is never written in SetUp, yet its digits match those of C_CNP.
    EXPECT_EQ(Cnp(f, "D_CNP"), "1000101000009");
    EXPECT_EQ(Zona(f, "FormularTextArea1")->Text(), "Liceul Tehnologic");
    QStringList nota;
    for (TFormularTextArea* z : f.FormularDePrintat2->findChildren<TFormularTextArea*>()) {
        if (z->Denumire1 == "Merovat.SPATE.D_NOTA_1")
            nota << z->Denumire2 + "=" + z->Text() + (z->Vizibila() ? "" : " (ascunsa)");
    }
    // The grade areas are sorted before comparing, so the test does not depend on child order.
    // With "NOTA/LITERE" and upper case on, "9,5" is printed as "9,50" in digits and as "(NOUĂ,
    // CINCIZECI)" in letters.
    nota.sort();
    EXPECT_EQ(nota, (QStringList{"cifre=9,50", "litere=(NOUĂ, CINCIZECI)"}));
    for (TFormularTextArea* z : f.FormularDePrintat2->findChildren<TFormularTextArea*>()) {
        // The second grade was never written. Its digits area shows "----" and any other area
        // bound to it shows a single space.
        if (z->Denumire1 == "Merovat.SPATE.D_NOTA_2") {
            EXPECT_EQ(z->Text(), z->Denumire2 == "cifre" ? "----" : " ");
        }
    }
}

TEST_F(UmplereTest, TheTextOfAnAreaIsCutByItsCharacterRange)
{
    TPrintMerovat f;
    TFormularTextArea* zona = Zona(f, "FormularTextArea2");
    zona->Denumire1 = "Merovat.FATA.C_CNP";
    const struct {
        const char* d2;
        const char* d3;
        const char* text;
    } cazuri[] = {
        {"3", "", "0"}, {"3", "2", "00"}, {"0", "", "1"}, {"-5", "3", "100"}, {"12", "5", "09"}, {"14", "", ""},
        {"2", "-1", ""}, {"", "", "1000101000009"}, {"", "4", "1000101000009"},
    };
    // With the CNP "1000101000009", Denumire2 is a start position from 1 and Denumire3 is a
    // length. "3" gives "0", and "3" with "2" gives "00". A start of 0 or a negative start is read
    // from the first digit, so "-5" with "3" gives "100". "12" with "5" stops at the end and gives
    // "09". "14" is past the end and gives "". A negative length gives "". An empty start gives
    // the whole text, whatever the length.
    for (const auto& caz : cazuri) {
        zona->Denumire2 = caz.d2;
        zona->Denumire3 = caz.d3;
        UmpleZona(*dm, *zona, elev);
        EXPECT_EQ(zona->Text(), QString::fromUtf8(caz.text)) << caz.d2 << "/" << caz.d3;
    }
}

TEST_F(UmplereTest, EveryBindingFaultStopsTheFillingWithItsMessage)
{
    const struct {
        const char* d1;
        const char* d2;
        const char* d3;
        const char* mesaj;
    } cazuri[] = {
        {"Merovat.FATA.NU_EXISTA", "", "", "FormularTextArea2.TFormularTextArea face referire la campul inexistent Merovat.FATA.NU_EXISTA"},
        {"Merovat.FATA.C_NUME", "x", "", "FormularTextArea2.TFormularTextArea are denumire2=\"x\" (adica nu un numar)"},
        {"Merovat.FATA.C_NUME", "-1234", "", "FormularTextArea2.TFormularTextArea are denumire2=\"-1234\" (adica nu un numar)"},
        {"Merovat.FATA.C_NUME", "1", "2,5", "FormularTextArea2.TFormularTextArea are Denumire3=\"2,5\" (adica nu un numar)"},
        {"Merovat.SPATE.D_NOTA_1", "", "NOTA", "FormularTextArea2.TFormularTextArea specifica un camp \"NOTA\" cu Denumire3 = "
                                               "\"NOTA\"; Denumire3 ar trebui sa fie NOTA_DIPLOMA, NOTA_COTOR, MEDIE_DIPLOMA sau MEDIE_COTOR!"},
    };
    // Each case uses a fresh preview with only FormularTextArea2 rebound. UmpleFormular must
    // throw, and a return instead is reported as a failure naming the binding. The message names
    // the area and the faulty value: an unknown field, a non-numeric or refused Denumire2, a
    // non-integer Denumire3, or a grade field whose Denumire3 is not one of the four grade kinds.
    for (const auto& caz : cazuri) {
        TPrintMerovat f;
        TFormularTextArea* zona = Zona(f, "FormularTextArea2");
        zona->Denumire1 = caz.d1;
        zona->Denumire2 = caz.d2;
        zona->Denumire3 = caz.d3;
        try {
            UmpleFormular(*dm, &f, elev);
            ADD_FAILURE() << caz.d1;
        } catch (const EMerovat& e) {
            EXPECT_EQ(e.Mesaj(), QString::fromUtf8(caz.mesaj));
        }
        // Even when the filling stops with an exception, the transaction must not stay open.
        EXPECT_FALSE(dm->Tr.InTransaction());
    }
}

TEST_F(UmplereTest, ThePrintButtonShowsTheFilledPreviewAndKeepsItForTheNextPress)
{
    // With nothing selected, the press only shows the message and builds no preview, so Formular
    // stays null.
    TListaElevi lista(*dm);
    lista.IncarcaElevi();
    TButonFormular* buton = lista.ButoaneFormular.front();
    buton->click();
    EXPECT_EQ(mesaje.aratate, QStringList{"Va rog selectati un elev!"});
    EXPECT_EQ(buton->Formular(), nullptr);

    lista.Lista->topLevelItem(0)->setSelected(true);
    QString vazut;
    // RaspundeLaDialog runs the press and hands over the modal dialog it opens. The first preview
    // already holds the selected graduate's name. Its zoom is set to 150 before it is rejected, so
    // that the next press can be checked.
    RaspundeLaDialog([&] { buton->click(); }, [&vazut](QDialog* d) {
        auto* f = qobject_cast<TPrintMerovat*>(d);
        ASSERT_TRUE(f);
        vazut = f->findChild<TFormularTextArea*>("FormularTextArea2")->Text();
        f->FormularDePrintat1->SetZoom(150);
        d->reject();
    });
    EXPECT_EQ(vazut, "POPESCU ŞTEFAN");
    QDialog* primul = buton->Formular();
    ASSERT_TRUE(primul);
    // The second press reuses the same dialog object, yet its zoom is back at 100 even though it
    // was left at 150.
    RaspundeLaDialog([&] { buton->click(); }, [](QDialog* d) {
        EXPECT_DOUBLE_EQ(static_cast<TPrintMerovat*>(d)->FormularDePrintat1->Zoom(), 100);
        d->reject();
    });
    EXPECT_EQ(buton->Formular(), primul);
}
