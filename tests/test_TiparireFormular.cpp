/*
 * Tests the print path of the certificate preview window: pressing "Tipareste" on a tab reads the
 * stored printer setting "all". With that setting it either refuses with a message, offers the
 * wizard, or shows the insert-paper dialog and then prints. Printing goes to TImprimanteCuTexte,
 * which logs each call in jurnal and captures the texts drawn with their boxes. Modal dialogs are
 * answered by TLaDialog timers or by RaspundeLaDialog. SetariIzolate keeps the settings separate
 * for each test, so the stored "all" can be compared after each print to see which margins were
 * written back.
 */
#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "printing/InsertPaperForm.h"
#include "printing/ListaParticularizareTextArea.h"
#include "printing/PrintMerovat.h"
#include "printing/PrintWiz.h"
#include "printing/TiparirePagina.h"
#include "support/Butoane.h"
#include "support/DialogModal.h"
#include "support/DispozitivInregistrat.h"
#include "support/ImprimanteInregistrate.h"
#include "support/ImprimareQt.h"
#include "support/SetariIzolate.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A landscape A4 sheet at 600 dpi with a 4.23 mm unprintable margin.
const TMasuriDispozitiv A4La600{7016, 4961, 100, 100, 6800, 4761, 288, 201};

// The recording printers; each job is drawn on a page that writes down its texts.
class TImprimanteCuTexte : public TImprimanteInregistrate {
public:
    // Replaced by each job, so it holds only the texts of the last one.
    std::vector<TDispozitivInregistrat::TText> texte; // of the last job
    // A copy of curenta taken when the job starts; it stays -1 until something prints.
    int tiparitaPe = -1;                              // the entry current for the last job

    // Draws onto a recording page built with the same measurements as the printer. The captured
    // boxes can therefore be compared with Cutie.
    void Tipareste(const QString& titlu, const std::function<void(QPainter&)>& deseneaza) override
    {
        jurnal << titlu;
        tiparitaPe = curenta;
        TDispozitivInregistrat pagina(masuri);
        QPainter painter(&pagina);
        deseneaza(painter);
        // The painter is ended before texte is read, so the drawing is complete.
        painter.end();
        texte = pagina.texte;
    }
};

// Acts on the first modal dialog of type T that shows while it lives, after
// the dialogs before it have closed.
template <class T> class TLaDialog {
public:
    explicit TLaDialog(std::function<void(T&)> actiune)
    {
        // Every 10 ms the timer looks at the topmost modal widget. A T shown under another dialog
        // is only seen after that dialog closes. Stopping the timer before acting makes the action
        // run once.
        QObject::connect(&ceas_, &QTimer::timeout, [this, actiune] {
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
                ceas_.stop();
                aratat = true;
                actiune(*dialog);
            }
        });
        // The timer belongs to the object, so the watch lasts only as long as the TLaDialog does.
        ceas_.start(10);
    }
    // Set when the dialog showed, so a test can tell whether it appeared at all.
    bool aratat = false;

private:
    QTimer ceas_;
};

// Calibrated on the second printer, with the front at 5 x 7 mm and the back at 11 x 13 mm.
const QString Calibrat = QStringLiteral("0,1,0,0,0,2,5,7,11,13,Epson_L3150,1");

// The preview of a certificate with a name on the front and a test on the
// back, printed on recording printers whose current entry is not the
// calibrated one, as a test print of the wizard on another printer leaves it.
class TiparireFormular : public SetariIzolate {
protected:
    TImprimanteCuTexte imprimante;
    TPrintMerovat fereastra;
    TFormularTextArea* nume = nullptr;
    TFormularTextArea* proba = nullptr;

    // The current entry 0 is not the calibrated entry 1. The areas are found by object name, and a
    // missing one stops the test in SetUp.
    void SetUp() override
    {
        SetariIzolate::SetUp();
        FolosesteFisierulParticularizari(dosar.filePath("licenta.lic"));
        imprimante.masuri = A4La600;
        imprimante.curenta = 0;
        nume = fereastra.FormularDePrintat1->findChild<TFormularTextArea*>("FormularTextArea2");
        proba = fereastra.FormularDePrintat2->findChild<TFormularTextArea*>("FormularTextArea8");
        ASSERT_TRUE(nume && proba);
        nume->SetText("POPESCU");
        proba->SetText("Practica");
    }
    void TearDown() override
    {
        // Removes any PDF file chooser a test installed, so the next test starts without it.
        InstaleazaAlegereFisierPdf({});
        SetariIzolate::TearDown();
    }

    // Presses "Tipareste" with a tab shown: 0 "Fata", 1 "Verso".
    void Tipareste(int tab)
    {
        // The tab is chosen first, because "Tipareste" prints the tab shown.
        fereastra.Pagini->setCurrentIndex(tab);
        Apasa(fereastra, QStringLiteral("Tipareste"));
    }

    // Presses "Tipareste" where no dialog may open; one that opens is a failure and is closed.
    void TiparesteFaraDialog(int tab)
    {
        // Any modal dialog that opens during the press is a failure. Rejecting it lets Tipareste
        // return, so the test does not hang.
        TLaDialog<QDialog> garda([](QDialog& dialog) {
            ADD_FAILURE() << "a dialog opened: " << dialog.windowTitle().toStdString();
            dialog.reject();
        });
        Tipareste(tab);
    }

    // The box of an area on the recording page at margins stanga and sus, turned or not.
    static QRect Cutie(const TFormularTextArea& zona, double stanga, double sus, bool intors)
    {
        const TFormularDePrintat& pagina = *zona.Pagina();
        // Adds the page's own DeltaStanga and DeltaSus to the margins given, before the box is
        // placed on the sheet.
        const QRect r = DreptunghiImprimanta(zona, A4La600, stanga + pagina.DeltaStanga, sus + pagina.DeltaSus);
        if (!intors)
            return r;
        const int pw = A4La600.PHYSICALWIDTH - 2 * A4La600.PHYSICALOFFSETX;
        const int ph = A4La600.PHYSICALHEIGHT - 2 * A4La600.PHYSICALOFFSETY;
        // A turned page is rotated half a turn within the printable area pw by ph. Example: with
        // pw=1000, a box from x=100 to 300 ends up from 700 to 900.
        return QRect(QPoint(pw - r.right(), ph - r.bottom()), QPoint(pw - r.left(), ph - r.top()));
    }
};

}

TEST_F(TiparireFormular, RefusesWithItsMessageWhenThePrinterIsNotCalibrated)
{
    // Both cases count as uncalibrated: a missing setting, and a setting that differs from
    // Calibrat only in its second field.
    const QString necalibrate[] = {QString(), QStringLiteral("0,0,0,0,0,2,5,7,11,13,Epson_L3150,1")};
    for (const QString& all : necalibrate) {
        SetariUtilizator().clear();
        if (!all.isNull())
            Scrie({{"all", all}});
        mesaje.aratate.clear();
        for (const int tab : {0, 1})
            TiparesteFaraDialog(tab);
        // Each tab gives its own message, so two in all. The empty jurnal shows that not even the
        // printer was switched.
        EXPECT_EQ(mesaje.aratate, QStringList({"Configureaza imprimanta", "Configureaza imprimanta"})) << all.toStdString();
        EXPECT_TRUE(imprimante.jurnal.isEmpty()) << imprimante.jurnal.join(", ").toStdString();
    }
}

TEST_F(TiparireFormular, EachTabPrintsAtItsOwnMarginsOnTheCalibratedPrinterAndKeepsThemForTheNextTime)
{
    struct TCaz {
        int tab;
        QString oglindire; // the stored choice for both sides
        double stanga, sus; // typed in the dialog
        bool intors;
        QString titlu;
        QString all; // stored after printing
    };
    // After printing, only the margin pair of the printed side is replaced. Example: the front
    // typed as 6 and 8.5 turns "...,2,5,7,11,13,..." into "...,2,6,8.5,11,13,...". Oglindire "D"
    // leaves the mirror box ticked and gives a turned box, and "N" leaves it clear.
    const TCaz cazuri[] = {
        {0, "N", 6, 8.5, false, "Quorvel - fata", "0,1,0,0,0,2,6,8.5,11,13,Epson_L3150,1"},
        {1, "N", 11, 13, false, "Quorvel - verso", Calibrat},
        {1, "D", -2, 0, true, "Quorvel - verso", "0,1,0,0,0,2,5,7,-2,0,Epson_L3150,1"},
        {0, "D", 5, 7, true, "Quorvel - fata", Calibrat},
    };
    for (const TCaz& caz : cazuri) {
        SetariUtilizator().clear();
        Scrie({{"all", Calibrat}, {"OglindescFata", caz.oglindire}, {"OglindescVerso", caz.oglindire}});
        imprimante.curenta = 0;
        imprimante.jurnal.clear();
        // Runs the press and answers the insert-paper dialog that it opens.
        RaspundeLaDialog([&] { Tipareste(caz.tab); }, [&](QDialog* d) {
            auto* dialog = qobject_cast<TInsertPaperForm*>(d);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->Imprimanta->text(), "Imprimanta: Epson_L3150");
            EXPECT_EQ(dialog->Stanga->text(), caz.tab == 0 ? "5" : "11");
            EXPECT_EQ(dialog->Sus->text(), caz.tab == 0 ? "7" : "13");
            EXPECT_EQ(dialog->Oglinda->isChecked(), caz.intors);
            dialog->Stanga->setText(QString::number(caz.stanga));
            dialog->Sus->setText(QString::number(caz.sus));
            Apasa(*dialog, QStringLiteral("Ok"));
        });
        // The printer is switched to the calibrated entry 1 first, then set to landscape, and then
        // the job runs under its title.
        EXPECT_EQ(imprimante.jurnal, QStringList({"curenta 1", "peisaj", caz.titlu})) << caz.tab;
        EXPECT_EQ(imprimante.tiparitaPe, 1);
        const TFormularTextArea& zona = caz.tab == 0 ? *nume : *proba;
        ASSERT_EQ(imprimante.texte.size(), 1u) << "only the texts of the tab shown are printed";
        EXPECT_EQ(imprimante.texte[0].text, zona.Text());
        EXPECT_EQ(imprimante.texte[0].decupare, Cutie(zona, caz.stanga, caz.sus, caz.intors)) << caz.tab;
        EXPECT_EQ(imprimante.texte[0].intors, caz.intors);
        EXPECT_EQ(StocatAll(), caz.all);
        EXPECT_EQ(Stocate()[caz.tab == 0 ? "OglindescFata" : "OglindescVerso"], caz.intors ? "D" : "N");
        EXPECT_TRUE(mesaje.aratate.isEmpty()) << mesaje.aratate.join('\n').toStdString();
    }
}

TEST_F(TiparireFormular, RenuntPrintsNothingAndKeepsTheMargins)
{
    Scrie({{"all", Calibrat}});
    // The margin typed as 9 is dropped with Renunt. The printer has already been switched, but no
    // job runs.
    RaspundeLaDialog([&] { Tipareste(0); }, [](QDialog* dialog) {
        dialog->findChild<QLineEdit*>()->setText("9");
        Apasa(*dialog, QStringLiteral("Renunt"));
    });
    EXPECT_EQ(imprimante.jurnal, QStringList{"curenta 1"});
    EXPECT_EQ(StocatAll(), Calibrat);
}

TEST_F(TiparireFormular, APdfFileCalibratedIsWhereThePageIsWritten)
{
    // A calibrated PDF entry. For tab 1 the chooser is offered a name ending in "-verso", and the
    // page goes to the path it returns.
    Scrie({{"all", "0,1,0,0,0,1,0,0,0,0,\"Fisier PDF\",2"}});
    const QString cale = dosar.filePath("certificat.pdf");
    QStringList propuse;
    InstaleazaAlegereFisierPdf([&](QWidget*, const QString& propus) {
        propuse << propus;
        return cale;
    });
    RaspundeLaDialog([&] { Tipareste(1); }, [](QDialog* d) {
        EXPECT_EQ(qobject_cast<TInsertPaperForm*>(d)->Imprimanta->text(), "Imprimanta: Fisier PDF");
        Apasa(*d, QStringLiteral("Ok"));
    });
    EXPECT_EQ(propuse, QStringList{"certificat-verso.pdf"});
    EXPECT_EQ(imprimante.jurnal, QStringList({"curenta 2", "pdf " + cale, "peisaj", "Quorvel - verso"}));
}

TEST_F(TiparireFormular, APrinterNoLongerInstalledIsNamedAndTheWizardOffered)
{
    // Each case pairs a stored setting with its expected message. The first names a printer that
    // is not installed and the second names no printer.
    const std::pair<QString, QString> cazuri[] = {
        {"0,1,0,0,0,2,5,7,11,13,\"Laser Birou\",1",
            "Imprimanta \"Laser Birou\", pe care a fost configurata tiparirea, nu mai este instalata."},
        {"0,1,0,0,0,2,5,7,11,13,,1", "Setarile imprimantei nu spun pe ce imprimanta a fost configurata tiparirea."},
    };
    const QString intrebare = QStringLiteral("\n\nConfigurati acum imprimanta pe care tipariti diplomele?");
    for (const auto& [all, lipsa] : cazuri) {
        SetariUtilizator().clear();
        Scrie({{"all", all}});
        mesaje.aratate.clear();
        // Declining shows only the message, with the question added to it.
        mesaje.raspunsuri = {false};
        TiparesteFaraDialog(0);
        EXPECT_EQ(mesaje.aratate, QStringList{lipsa + intrebare});

        // Agreeing opens the wizard; leaving it prints nothing.
        mesaje.raspunsuri = {true};
        RaspundeLaDialog([&] { Tipareste(0); }, [](QDialog* dialog) {
            EXPECT_NE(qobject_cast<TPrintWiz*>(dialog), nullptr);
            Apasa(*dialog, QStringLiteral("Renunt"));
        });
        EXPECT_TRUE(imprimante.jurnal.isEmpty()) << imprimante.jurnal.join(", ").toStdString();
        EXPECT_EQ(StocatAll(), all);
    }
}

TEST_F(TiparireFormular, AfterTheWizardThePageGoesToThePrinterJustCalibrated)
{
    Scrie({{"all", "0,1,0,0,0,2,5,7,11,13,\"Laser Birou\",1"}});
    mesaje.raspunsuri = {true};
    // Both watchers live across the same press. The wizard shows first, and the paper dialog is
    // acted on only once the wizard has closed. In the wizard the first printer is chosen and the
    // pages are stepped through until page 13, with at most 10 steps, followed by one more
    // "Inainte".
    TLaDialog<TPrintWiz> wizard([](TPrintWiz& wiz) {
        auto* lista = wiz.findChild<QTreeWidget*>();
        lista->setCurrentItem(lista->topLevelItem(0));
        Apasa(wiz, QStringLiteral("Inainte"));
        Apasa(wiz, QStringLiteral("Alimentarea prin partea de sus"));
        for (int pas = 0; pas < 10 && wiz.Pagina() != 13; ++pas)
            Apasa(wiz, QStringLiteral("Inainte"));
        Apasa(wiz, QStringLiteral("Inainte"));
    });
    TLaDialog<TInsertPaperForm> hartie([](TInsertPaperForm& dialog) {
        EXPECT_EQ(dialog.Imprimanta->text(), "Imprimanta: HP DeskJet 3630");
        Apasa(dialog, QStringLiteral("Ok"));
    });
    Tipareste(0);
    EXPECT_TRUE(wizard.aratat);
    EXPECT_TRUE(hartie.aratat);
    // Only the last two entries are checked, since the wizard's own test prints may come before
    // them.
    EXPECT_EQ(imprimante.jurnal.mid(imprimante.jurnal.size() - 2), QStringList({"peisaj", "Quorvel - fata"}));
    EXPECT_EQ(imprimante.tiparitaPe, 0);
    // The wizard rewrites the printer part of the setting, while the margins 5, 7, 11 and 13 stay
    // as they were.
    EXPECT_EQ(StocatAll(), "0,1,0,0,0,1,5,7,11,13,\"HP DeskJet 3630\",0");
}

TEST_F(TiparireFormular, AStoredMarginOffTheSheetIsNamedAndNeverPrintedWith)
{
    // A stored left margin far off the sheet: the message comes before the dialog, which proposes
    // 0.
    Scrie({{"all", "0,1,0,0,0,2,99999999,7,11,13,Epson_L3150,1"}});
    RaspundeLaDialog([&] { Tipareste(0); }, [&](QDialog* d) {
        auto* dialog = qobject_cast<TInsertPaperForm*>(d);
        EXPECT_EQ(mesaje.aratate,
            QStringList{"Marginea stanga a fetei din setarile imprimantei (99999999 mm) este in afara foii: trebuie sa "
                        "fie intre -297 si 297 mm. Se propune 0 mm; verificati marginea inainte de tiparire."});
        EXPECT_EQ(dialog->Stanga->text(), "0");
        // Typing the value again is refused on Ok, with a shorter message, and the dialog stays
        // open. Only 3 is accepted, then printed with and stored.
        dialog->Stanga->setText("99999999");
        Apasa(*dialog, QStringLiteral("Ok"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(mesaje.aratate.last(),
            "Marginea stanga (99999999 mm) este in afara foii: trebuie sa fie intre -297 si 297 mm.");
        dialog->Stanga->setText("3");
        Apasa(*dialog, QStringLiteral("Ok"));
    });
    ASSERT_EQ(imprimante.texte.size(), 1u);
    EXPECT_EQ(imprimante.texte[0].decupare, Cutie(*nume, 3, 7, false));
    EXPECT_EQ(StocatAll(), "0,1,0,0,0,2,3,7,11,13,Epson_L3150,1");
}
