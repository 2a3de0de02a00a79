/*
 * Tests the batch print of a selection of graduates. TiparesteLucrare and TiparesteSelectia are
 * run against a real PDF printer service or a recording printer, and each batch page is compared
 * word by word with a single print of the same graduate and page. The fixture fills a test
 * database with three graduates and shifts one back-page area through its customisation, so the
 * batch has to carry that shift as well. TImprimanteCuPagini keeps the texts drawn on each page.
 * TRaspunsuri answers the batch and insert-paper dialogs from a timer, so it must exist before the
 * call that opens them. Other tests cover the dialog's own checks, the check pass before printing,
 * stopping mid-job and the summary message.
 */
#include "printing/DialogTiparireLot.h"
#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "printing/InsertPaperForm.h"
#include "printing/ListaParticularizareTextArea.h"
#include "printing/MachetaCertificat.h"
#include "printing/PrintMerovat.h"
#include "printing/ProgresLot.h"
#include "printing/ServiciiDesenQt.h"
#include "printing/ServiciiImprimantaQt.h"
#include "printing/TiparirePagina.h"
#include "printing/TiparireSelectie.h"
#include "printing/UmplereFormular.h"
#include "printing/VerificareLot.h"
#include "common/EMerovat.h"
#include "support/BazaTest.h"
#include "support/CuvintePdf.h"
#include "support/DispozitivInregistrat.h"
#include "support/ImprimanteInregistrate.h"
#include "support/SetariIzolate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

// A landscape A4 sheet at 600 dpi with a 4.23 mm unprintable margin.
const TMasuriDispozitiv A4La600{7016, 4961, 100, 100, 6800, 4761, 288, 201};

// Calibrated on the second recording printer, the front at 5 x 7 mm, the back at 11 x 13 mm.
const QString Calibrat = QStringLiteral("0,1,0,0,0,2,5,7,11,13,Epson_L3150,1");

using TTexte = std::vector<TDispozitivInregistrat::TText>;

// The recording printers, each page of a job drawn on a page that writes down its texts.
class TImprimanteCuPagini : public TImprimanteInregistrate {
public:
    // Each page's texts are copied here when its painter ends, so page k of the run is texte[k] in
    // order across all jobs. Fronts come first, then backs, when the two sides are printed as
    // separate jobs.
    std::vector<TTexte> texte; // per page, in the order printed
    // Compared with the job title before anything is logged, so the failing job adds no journal
    // entry and no pages.
    QString esueazaLa;         // the title of the job that fails

    // A failing title throws before jurnal or texte change. Otherwise the title is logged, the job
    // draws on a fresh recording page, and that page's texts are stored after the painter ends.
    void Tipareste(const QString& titlu, const std::function<void(QPainter&)>& deseneaza) override
    {
        if (titlu == esueazaLa)
            throw EMerovat(QStringLiteral("Imprimanta nu raspunde."));
        jurnal << titlu;
        QPainter painter(&PaginaNoua());
        deseneaza(painter);
        painter.end();
        texte.push_back(pagina_->texte);
    }
    // A page break ends the painter on the current page, stores its texts and reopens the painter
    // on a new page. A three-page job therefore logs its title and two "pagina noua" entries and
    // adds three entries to texte.
    void PaginaNoua(QPainter& painter) override
    {
        jurnal << QStringLiteral("pagina noua");
        painter.end();
        texte.push_back(pagina_->texte);
        painter.begin(&PaginaNoua());
    }

private:
    // Replaces pagina_, which destroys the previous page, so its texts must already be copied into
    // texte. The new page is sized by masuri.
    TDispozitivInregistrat& PaginaNoua()
    {
        pagina_ = std::make_unique<TDispozitivInregistrat>(masuri);
        return *pagina_;
    }
    std::unique_ptr<TDispozitivInregistrat> pagina_;
};

// Answers every modal dialog of a run as it shows, while it lives.
class TRaspunsuri {
public:
    std::function<void(TDialogTiparireLot&)> lot;
    std::vector<bool> intoarse; // per insert-paper dialog confirmed: whether it turned the page

    // Polls every 5 ms for the active modal widget. A batch dialog is handed to lot and then
    // rejected if lot left it open, so a run never waits on it. An insert-paper dialog records
    // whether its mirror box was checked and is then confirmed. lot must be set before a batch
    // dialog shows, because calling an empty std::function throws.
    TRaspunsuri()
    {
        QObject::connect(&ceas_, &QTimer::timeout, [this] {
            QWidget* activ = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<TDialogTiparireLot*>(activ)) {
                lot(*dialog);
                if (dialog->isVisible())
                    dialog->reject();
            } else if (auto* hartie = qobject_cast<TInsertPaperForm*>(activ)) {
                intoarse.push_back(hartie->Oglinda->isChecked());
                hartie->Ok();
            }
        });
        ceas_.start(5);
    }

private:
    // Owned by this object, so polling stops when TRaspunsuri leaves scope.
    QTimer ceas_;
};

// Three graduates with varied values: a grade in words and a linked school, a
// name long enough to be shrunk, a back test shifted by its customisation.
class TiparireLotTest : public SetariIzolate {
protected:
    TDosarTest program;
    std::unique_ptr<TDm> dm = program.Pornit();
    TPrintMerovat fereastra;
    std::vector<TElevLot> elevi;

    // The school record is linked to the first two graduates only; ENE ANA gets 0 and stays
    // unlinked. The back test area is shifted through its customisation, and the batch run must
    // reproduce that shift. A failed ASSERT here ends only SetUp.
    void SetUp() override
    {
        SetariIzolate::SetUp();
        FolosesteFisierulParticularizari(dosar.filePath("licenta.lic"));
        const int scoala = AdaugaInregistrare(*dm, "SCOALA");
        ScrieValoare(*dm, "FATA", "C_SCOALA_PROVENIENTA_L1", "SCOALA", scoala, "Liceul Tehnologic Nr. 2");
        elevi.push_back(Elev("POPESCU ION", "1000101000009", "9,5", scoala));
        elevi.push_back(Elev("CONSTANTINESCU MARIA-MAGDALENA", "2990101000014", "10", scoala));
        elevi.push_back(Elev("ENE ANA", "6000101000015", "7,25", 0));
        auto* proba = fereastra.FormularDePrintat2->findChild<TFormularTextArea*>("FormularTextArea8");
        ASSERT_TRUE(proba);
        Particularizare(*proba, true)->DeplasareOrizontala = 3;
    }
    void TearDown() override
    {
        InstaleazaAlegereFisierPdf({});
        SetariIzolate::TearDown();
    }

    // Writes the front name and CNP and the back test and grade, then links a school only when
    // scoala is nonzero. The back test is "Proba " plus the name's first three letters, for
    // example "POPESCU ION" gives "Proba POP", which the recording test searches for.
    TElevLot Elev(const QString& nume, const QString& cnp, const QString& nota, int scoala)
    {
        const int id = AdaugaInregistrare(*dm, "ELEVI");
        ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", id, nume);
        ScrieValoare(*dm, "FATA", "C_CNP", "ELEVI", id, cnp);
        ScrieValoare(*dm, "SPATE", "D_PROBA_1", "ELEVI", id, "Proba " + nume.left(3));
        ScrieValoare(*dm, "SPATE", "D_NOTA_1", "ELEVI", id, nota);
        if (scoala)
            dm->LegaElev(id, "SCOALA", scoala);
        return {id, nume};
    }

    // The single print of one page of a graduate into a PDF file of its own.
    QString TiparireSingulara(const TElevLot& elev, int pagina, const TAsezarePagina& a)
    {
        // The form is filled for this graduate first, because the page draws whatever the form
        // currently holds. The file name carries the id and the page, so each reference print has
        // its own PDF. Device measures are read after PregatesteImprimanta. Page 0 draws the front
        // form and any other value draws the back.
        UmpleFormular(*dm, &fereastra, elev.id);
        TServiciiImprimantaQt imprimanta;
        imprimanta.SeteazaCurenta(static_cast<int>(imprimanta.Imprimante().size()) - 1);
        const QString cale = dosar.filePath(QStringLiteral("singur%1-%2.pdf").arg(elev.id).arg(pagina));
        imprimanta.SeteazaFisierPdf(cale);
        imprimanta.PregatesteImprimanta(false);
        const TMasuriDispozitiv masuri = imprimanta.MasuriDispozitiv();
        imprimanta.Tipareste("Quorvel", [&](QPainter& p) {
            TServiciiDesenQt servicii(p);
            TiparestePagina(pagina == 0 ? *fereastra.FormularDePrintat1 : *fereastra.FormularDePrintat2, servicii,
                            masuri, a.roteste, a.stanga, a.sus);
        });
        return cale;
    }

    // Words are compared in order, by text and by left, top and right edges within 0.01; bottoms
    // are not compared. A failed ASSERT returns only from this helper, and the calling loop goes
    // on to the next page.
    static void ExpectAceleasiCuvinte(const std::vector<TCuvantPdf>& lot, const std::vector<TCuvantPdf>& singur,
                                      const std::string& unde)
    {
        ASSERT_EQ(lot.size(), singur.size()) << unde;
        ASSERT_FALSE(lot.empty()) << unde;
        for (std::size_t i = 0; i < lot.size(); ++i) {
            EXPECT_EQ(lot[i].text, singur[i].text) << unde;
            EXPECT_NEAR(lot[i].cutie.left(), singur[i].cutie.left(), 0.01) << unde << " " << lot[i].text.toStdString();
            EXPECT_NEAR(lot[i].cutie.top(), singur[i].cutie.top(), 0.01) << unde << " " << lot[i].text.toStdString();
            EXPECT_NEAR(lot[i].cutie.right(), singur[i].cutie.right(), 0.01) << unde;
        }
    }

    // Matches a whole recorded text exactly, not a substring.
    static bool Contine(const TTexte& texte, const QString& text)
    {
        return std::any_of(texte.begin(), texte.end(), [&](const auto& t) { return t.text == text; });
    }
};

}

TEST_F(TiparireLotTest, EveryPageOfTheRunIsThePageTheSinglePrintWritesForTheSameGraduate)
{
    const std::array<TAsezarePagina, 2> asezari{TAsezarePagina{1.5, 2.0, false}, TAsezarePagina{0.5, 1.0, true}};
    // The run draws the layout alone, with no window, as it does from "Tipareste selectia"
    // and --pdf; the preview's customisation (the shifted back test) reaches it too.
    const std::unique_ptr<QObject> macheta = MachetaCertificat();
    // The same run goes through the preview window and through the layout built by
    // MachetaCertificat, and each must match the single print drawn from the window's forms.
    const std::pair<QObject*, std::string> formulare[] = {{&fereastra, "preview window"}, {macheta.get(), "layout alone"}};
    for (const auto& [formular, nume] : formulare) {
        TServiciiImprimantaQt imprimanta;
        imprimanta.SeteazaCurenta(static_cast<int>(imprimanta.Imprimante().size()) - 1);
        const QString cale = dosar.filePath("clasa.pdf");
        imprimanta.SeteazaFisierPdf(cale);
        // The return value is the number of graduates printed in full. Into a PDF the pages
        // interleave by graduate, so graduate k's page p is PDF page 2k+p+1; for example, graduate
        // 1's back is page 4.
        EXPECT_EQ(TiparesteLucrare(*dm, *formular, imprimanta, "Quorvel - selectie", elevi, {0, 1}, asezari, {}), 3);

        ASSERT_EQ(PaginiPdf(cale), 6) << nume;
        for (int k = 0; k < 3; ++k) {
            for (const int pagina : {0, 1}) {
                const QString singur = TiparireSingulara(elevi[k], pagina, asezari[pagina]);
                // Each reference print refills the form for that graduate, so every comparison is
                // made against a freshly filled single page.
                ExpectAceleasiCuvinte(CuvintePdf(cale, 2 * k + pagina + 1), CuvintePdf(singur),
                                      nume + ", graduate " + std::to_string(k) + " page " + std::to_string(pagina));
            }
        }
        // The long name was shrunk to fit and still printed whole.
        const auto fata = CuvintePdf(cale, 3);
        EXPECT_TRUE(std::any_of(fata.begin(), fata.end(), [](const TCuvantPdf& c) { return c.text == "MARIA-MAGDALENA"; }))
            << nume;
    }
}

// Even though curenta starts at 0, the calibration selects printer 1, as the first journal entry
// shows. Each side is one landscape job of three pages, and the two insert-paper dialogs record
// whether each side was turned.
TEST_F(TiparireLotTest, APrinterGetsEveryFrontAsOneJobThenEveryBackInTheSameOrderAtTheCalibratedPlaces)
{
    TImprimanteCuPagini imprimante;
    imprimante.masuri = A4La600;
    imprimante.curenta = 0;
    Scrie({{"all", Calibrat}});
    TRaspunsuri raspunsuri;
    raspunsuri.lot = [](TDialogTiparireLot& d) {
        EXPECT_EQ(d.Destinatie->currentText(), "Epson_L3150"); // the calibrated one comes first
        EXPECT_EQ(d.Foi->text(), "3 elevi: se folosesc 3 foi (6 pagini tiparite).");
        d.Ok();
    };
    TiparesteSelectia(*dm, fereastra, elevi, nullptr);

    ASSERT_EQ(raspunsuri.intoarse.size(), 2u);
    EXPECT_EQ(imprimante.jurnal, QStringList({"curenta 1", "peisaj", "Quorvel - fata", "pagina noua", "pagina noua",
                                              "peisaj", "Quorvel - verso", "pagina noua", "pagina noua"}));
    // Texts 0 to 2 are the fronts and 3 to 5 the backs, in the same graduate order.
    ASSERT_EQ(imprimante.texte.size(), 6u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(Contine(imprimante.texte[k], elevi[k].nume)) << k;
        EXPECT_TRUE(Contine(imprimante.texte[3 + k], "Proba " + elevi[k].nume.left(3))) << k;
    }

    // Each page lands exactly where the single print puts it at the calibrated margins.
    for (const int pagina : {0, 1}) {
        // The expected page for the third graduate is drawn with the calibrated offsets: front 5
        // and 7, back 11 and 13. It also uses the turn flag that side's insert-paper dialog
        // reported. It must then match texte[2] or texte[5] exactly in origin and clip.
        UmpleFormular(*dm, &fereastra, elevi[2].id);
        TDispozitivInregistrat asteptat(A4La600);
        QPainter p(&asteptat);
        TServiciiDesenQt servicii(p);
        TiparestePagina(pagina == 0 ? *fereastra.FormularDePrintat1 : *fereastra.FormularDePrintat2, servicii,
                        A4La600, raspunsuri.intoarse[pagina], pagina == 0 ? 5 : 11, pagina == 0 ? 7 : 13);
        p.end();
        const TTexte& tiparit = imprimante.texte[pagina * 3 + 2];
        ASSERT_EQ(tiparit.size(), asteptat.texte.size()) << pagina;
        for (std::size_t i = 0; i < tiparit.size(); ++i) {
            EXPECT_EQ(tiparit[i].text, asteptat.texte[i].text);
            EXPECT_EQ(tiparit[i].origine, asteptat.texte[i].origine) << tiparit[i].text.toStdString();
            EXPECT_EQ(tiparit[i].decupare, asteptat.texte[i].decupare);
        }
    }
    EXPECT_EQ(mesaje.aratate.last(), "Au fost tipariti 3 din 3 elevi: de la \"POPESCU ION\" pana la \"ENE ANA\".");
}

TEST_F(TiparireLotTest, AFailedBackJobIsToldWithTheGraduatesWhoseFrontsWerePrinted)
{
    TImprimanteCuPagini imprimante;
    imprimante.masuri = A4La600;
    // Only the back job fails, so the three front pages are already recorded.
    imprimante.esueazaLa = "Quorvel - verso";
    Scrie({{"all", Calibrat}});
    TRaspunsuri raspunsuri;
    raspunsuri.lot = [](TDialogTiparireLot& d) { d.Ok(); };
    TiparesteSelectia(*dm, fereastra, elevi, nullptr);
    EXPECT_EQ(imprimante.texte.size(), 3u);
    // MesajTiparire(elevi, 0, 3) means none printed whole and fronts only for graduates 0 to 2,
    // following the cases at the end of this file.
    EXPECT_EQ(mesaje.aratate.last(), "Imprimanta nu raspunde.\n\n" + MesajTiparire(elevi, 0, 3));
}

TEST_F(TiparireLotTest, TheDialogKeepsAnUncalibratedPrinterOrAMissingFileFromPrinting)
{
    TImprimanteCuPagini imprimante;
    Scrie({{"all", Calibrat}});
    // The dialog is built directly, so the checks below run without any printing; the journal must
    // stay empty.
    TDialogTiparireLot dialog(3, imprimante.Imprimante(), "Epson_L3150");
    dialog.show();
    // Choosing a printer other than the calibrated one keeps the dialog open and names the
    // calibrated printer in the message.
    dialog.Destinatie->setCurrentText("HP DeskJet 3630");
    dialog.Ok();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(mesaje.aratate.last().contains("configurata pe imprimanta \"Epson_L3150\"")) << mesaje.aratate.last().toStdString();
    dialog.Destinatie->setCurrentText(IServiciiImprimanta::NumeFisierPdf);
    // With front only, the count becomes one PDF page per graduate instead of sheets.
    dialog.Fata->setChecked(true);
    EXPECT_EQ(dialog.Foi->text(), "3 elevi: fisierul va avea 3 pagini.");
    dialog.Ok();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(mesaje.aratate.last(), "Alegeti fisierul PDF in care sa fie scrise diplomele.");
    // A name with no extension is accepted and gets ".pdf" appended when confirmed.
    dialog.Fisier->setText(dosar.filePath("clasa"));
    dialog.Ok();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Fisier->text(), dosar.filePath("clasa.pdf"));
    EXPECT_TRUE(imprimante.jurnal.isEmpty());
}

TEST_F(TiparireLotTest, TheCheckPassNamesEachGraduateThatWouldNotPrintWell)
{
    const TElevLot faraNume = Elev("", "1000101000009", "9", 0);
    const TElevLot faraCnp = Elev("IONESCU DAN", "", "9", 0);
    // Thirty repeats of the name would need a font under 6 points to fit its box.
    const TElevLot preaLung = Elev(QString("POPESCU ").repeated(30), "1000101000009", "9", 0);
    std::vector<TElevLot> toti = elevi;
    // The three faulty graduates go after the first one, so the returned problems keep list order
    // and skip the valid graduates around them.
    toti.insert(toti.begin() + 1, {faraNume, faraCnp, preaLung});

    const auto probleme = VerificaLot(*dm, fereastra, toti, {0, 1});
    ASSERT_EQ(probleme.size(), 3u);
    const std::pair<int, QString> asteptate[] = {
        {faraNume.id, "numele lipseste"}, {faraCnp.id, "CNP-ul lipseste"}, {preaLung.id, "mai mici de 6 puncte"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(probleme[i].elev.id, asteptate[i].first) << i;
        EXPECT_TRUE(probleme[i].problema.contains(asteptate[i].second)) << probleme[i].problema.toStdString();
    }

    // A binding error stops every graduate, with the single preview's message.
    fereastra.FormularDePrintat2->findChild<TFormularTextArea*>("FormularTextArea8")->Denumire1 = "Merovat.SPATE.NU_EXISTA";
    const auto legare = VerificaLot(*dm, fereastra, elevi, {1});
    ASSERT_EQ(legare.size(), 3u);
    EXPECT_TRUE(legare[0].problema.contains("campul inexistent Merovat.SPATE.NU_EXISTA")) << legare[0].problema.toStdString();
}

TEST_F(TiparireLotTest, TheUserGoesOnWithoutTheGraduatesInErrorOrGoesBack)
{
    TImprimanteCuPagini imprimante; // the PDF is named, not written, by the recording services
    const TElevLot faraNume = Elev("", "1000101000009", "9", 0);
    std::vector<TElevLot> toti = elevi;
    toti.insert(toti.begin() + 1, faraNume);
    TRaspunsuri raspunsuri;
    raspunsuri.lot = [this](TDialogTiparireLot& d) {
        d.Destinatie->setCurrentText(IServiciiImprimanta::NumeFisierPdf);
        d.Fisier->setText(dosar.filePath("clasa.pdf"));
        d.Ok();
    };
    // The first pass answers no to the error question and prints nothing. The second answers yes
    // and prints the three valid graduates, six pages, without the nameless one.
    for (const bool continua : {false, true}) {
        imprimante.jurnal.clear();
        imprimante.texte.clear();
        mesaje.aratate.clear();
        // The single queued answer is consumed by the question about graduates in error.
        mesaje.raspunsuri = {continua};
        TiparesteSelectia(*dm, fereastra, toti, nullptr);
        ASSERT_FALSE(mesaje.aratate.isEmpty());
        EXPECT_TRUE(mesaje.aratate.first().startsWith("Elevi care nu pot fi tipariti asa cum sunt (1):"));
        EXPECT_TRUE(mesaje.aratate.first().contains(": numele lipseste"));
        EXPECT_EQ(imprimante.texte.size(), continua ? 6u : 0u);
    }
    EXPECT_EQ(mesaje.aratate.last(), "Au fost tipariti 3 din 3 elevi: de la \"POPESCU ION\" pana la \"ENE ANA\".");
    EXPECT_TRUE(imprimante.jurnal.contains("pdf " + dosar.filePath("clasa.pdf")));
}

TEST_F(TiparireLotTest, StoppingEndsTheJobAfterTheCurrentPageAndTheMessageSaysWhoWasPrinted)
{
    TServiciiImprimantaQt imprimanta;
    imprimanta.SeteazaCurenta(static_cast<int>(imprimanta.Imprimante().size()) - 1);
    const QString cale = dosar.filePath("oprit.pdf");
    imprimanta.SeteazaFisierPdf(cale);
    TProgresLot progres(3);
    // Arata is asked before each graduate's page. Stopping during graduate 1's back makes it
    // return false, which ends the job after graduate 1's front.
    const auto continua = [&](int k, int pagina) {
        if (k == 1 && pagina == 1)
            progres.Opreste->click();
        return progres.Arata(k, elevi[k].nume, "verso");
    };
    // Returns 1 because only graduate 0 was printed whole.
    EXPECT_EQ(TiparesteLucrare(*dm, fereastra, imprimanta, "Quorvel", elevi, {0, 1}, {}, continua), 1);
    EXPECT_EQ(PaginiPdf(cale), 3); // the first graduate whole, the second's front
    EXPECT_TRUE(progres.Oprit());
    TProgresLot inchis(3);
    inchis.show();
    // Closing the progress window counts as stopping, so the next Arata returns false.
    inchis.reject(); // Esc or the window's close button
    EXPECT_FALSE(inchis.Arata(1, elevi[1].nume, "fata"));

    // tiparite counts graduates printed whole. Fronts only were printed for the indexes from
    // tiparite up to doarFata, excluding doarFata. For example {1, 3} gives fronts only for
    // graduates 1 and 2, while {0, 1} names POPESCU ION alone, without "de la ... pana la".
    // Everyone from tiparite to the end is listed as not printed completely.
    const struct {
        int tiparite, doarFata;
        QString mesaj;
    } cazuri[] = {
        {0, 0, "Nu a fost tiparit niciun elev.\nNu au fost tipariti complet: de la \"POPESCU ION\" pana la \"ENE ANA\"."},
        {1, 1, "Au fost tipariti 1 din 3 elevi: \"POPESCU ION\".\nNu au fost tipariti complet: de la \""
               + elevi[1].nume + "\" pana la \"ENE ANA\"."},
        {1, 3, "Au fost tipariti 1 din 3 elevi: \"POPESCU ION\".\nS-a tiparit doar fata pentru de la \"" + elevi[1].nume
                   + "\" pana la \"ENE ANA\".\nNu au fost tipariti complet: de la \"" + elevi[1].nume
                   + "\" pana la \"ENE ANA\"."},
        {0, 1, "Nu a fost tiparit niciun elev.\nS-a tiparit doar fata pentru \"POPESCU ION\".\nNu au fost tipariti "
               "complet: de la \"POPESCU ION\" pana la \"ENE ANA\"."},
    };
    for (const auto& c : cazuri)
        EXPECT_EQ(MesajTiparire(elevi, c.tiparite, c.doarFata), c.mesaj) << c.tiparite << " " << c.doarFata;
}
