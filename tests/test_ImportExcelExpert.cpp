/*
 * Drives the Excel import wizard as a user would, on a fresh test database per test, while
 * TMesajeTest catches the messages it shows. Each press of Inainte runs inside Mesaje::Protejat,
 * so a refused step shows an error and stays on its page. The tests walk the pages in the order
 * they appear: 4 with the forms, 1 with the file and sheet, 2 with the CNP column, 5 with the
 * field mappings, then 3 with the school. The last press on page 3 imports and accepts the dialog.
 */
#include "controls/KelVirtualGrid.h"
#include "editors/AlegereScoala.h"
#include "import/ExcelSelectieColoana.h"
#include "import/ImportExcelExpert.h"
#include "import/KelExcelImportFrame.h"
#include "import/ProgresImport.h"
#include "support/BazaTest.h"
#include "support/DialogModal.h"
#include "support/MesajeTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

class ImportExpertTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    TMesajeTest mesaje;

    // Index of the wizard's current page in Pagini.
    static int Pagina(const TImportExcelExpert& w) { return w.Pagini->currentIndex(); }
    // Presses "Inainte" as the user does: an error is shown and the page stays.
    void Inainte(TImportExcelExpert& w)
    {
        mesaje.aratate.clear();
        // mesaje is emptied first, so each check sees only this press's messages. Protejat returns
        // false when the call ended in an error.
        Mesaje::Protejat([&w] { w.ApasaInainte(); });
    }
    // Ticks the first form and reads the first sheet of the workbook at `cale`.
    void CitesteFoaia(TImportExcelExpert& w, const QString& cale)
    {
        // From the first page, two presses pass the form page and reach the file page. The third
        // press reads sheet 0 into Imagine and moves on to the CNP column page.
        w.Formulare->item(0)->setCheckState(Qt::Checked);
        Inainte(w);
        Inainte(w);
        w.DeschideFisier(cale);
        w.Foi->setCurrentIndex(0);
        Inainte(w);
    }
    // The same with the test workbook, taking column C for the CNP.
    void PanaLaColoanaCnp(TImportExcelExpert& w)
    {
        CitesteFoaia(w, QStringLiteral(MEROVAT_REGISTRU_ABSOLVENTI));
        // Setting the text directly skips the column-picking dialog.
        w.ColoanaCnp->setText("C");
    }
    static TKelExcelImportFrame* Camp(TImportExcelExpert& w, const char* referinta)
    {
        // Searches the field pages by reference and returns nullptr when none matches.
        for (TKelExcelImportFrame* c : w.Campuri) {
            if (c->Referinta() == QLatin1String(referinta))
                return c;
        }
        return nullptr;
    }
};

}

TEST_F(ImportExpertTest, TheWholeWayFromAWorkbookToGraduates)
{
    TImportExcelExpert w(*dm);
    EXPECT_EQ(w.windowTitle(), "Import de date din Excel");
    ASSERT_EQ(w.Campuri.size(), 10u);  // the graduate fields that keep a value, CNP apart
    EXPECT_EQ(w.Campuri.front()->Referinta(), "Merovat.FATA.C_ABREVIERE");
    ASSERT_EQ(w.Formulare->count(), 1);
    EXPECT_EQ(w.Formulare->item(0)->text(), " Merovat");

    // The first press leaves page 0 for the form page, 4. With no form ticked, the next press
    // stays there and shows the message.
    Inainte(w);
    EXPECT_EQ(Pagina(w), 4);
    Inainte(w);
    EXPECT_EQ(mesaje.aratate, QStringList{"Va rugam bifati cel putin un formular"});
    w.Formulare->item(0)->setCheckState(Qt::Checked);
    Inainte(w);
    EXPECT_EQ(Pagina(w), 1);
    // Inapoi is disabled on the file page.
    EXPECT_FALSE(w.Inapoi->isEnabled());
    Inainte(w);
    EXPECT_EQ(mesaje.aratate, QStringList{"Va rugam deschideti un fisier XLS si alegeti foaia de calcul de pe care se va face importul"});

    w.DeschideFisier(QStringLiteral(MEROVAT_REGISTRU_ABSOLVENTI));
    EXPECT_EQ(w.Foi->count(), 2);
    EXPECT_EQ(w.Foi->itemText(0), "Absolventi 2026");
    w.Foi->setCurrentIndex(0);
    Inainte(w);
    ASSERT_EQ(Pagina(w), 2);
    // Five columns; column C, at index 2, holds the CNPs of the three kept rows.
    ASSERT_EQ(w.Imagine.size(), 5u);
    EXPECT_EQ(w.Imagine[2].Texte, (QStringList{"1000101000009", "2990101123452", "1960101000031"}));  // header and total gone
    // The final page tells the rows left out; nothing past row 999, so no warning.
    EXPECT_EQ(w.RanduriOmise->text(), "Randuri fara un CNP de 13 cifre, care nu vor fi preluate: 3 (randurile 1, 2, 6).");
    EXPECT_TRUE(mesaje.aratate.isEmpty());
    Inainte(w);
    EXPECT_EQ(mesaje.aratate, QStringList{"Va rugam selectati coloana de pe care se vor prelua date pentru CNP"});

    ASSERT_TRUE(w.Selectie);
    // RaspundeLaDialog runs exec() and works on the dialog while it is shown. Ok with no cell
    // chosen leaves the dialog open. Once a cell of column C is chosen, the label names the column
    // and Ok accepts.
    const int ales = RaspundeLaDialog([&] { return w.Selectie->exec(); }, [](QDialog* d) {
        auto* selectie = static_cast<TExcelSelectieColoana*>(d);
        selectie->Ok();  // nothing chosen yet: stays open
        EXPECT_TRUE(selectie->isVisible());
        EXPECT_TRUE(selectie->Grid->SelecteazaCelula(2, 1));
        EXPECT_EQ(selectie->Aleasa->text(), "Ati selectat coloana C");
        selectie->Ok();
    });
    if (ales == QDialog::Accepted)
        w.ColoanaCnp->setText(w.Selectie->ColoanaAleasa());
    EXPECT_EQ(w.ColoanaCnp->text(), "C");
    Inainte(w);
    ASSERT_EQ(Pagina(w), 5);
    EXPECT_TRUE(w.Inapoi->isEnabled());
    Inainte(w);
    EXPECT_EQ(mesaje.aratate, QStringList{"Va rog selectati coloana din care voi prelua datele"});

    // Every field is skipped first, then only the name, the first grade and the article are taken:
    // the name from B, the grade from E, and the article with ul and a.
    for (TKelExcelImportFrame* c : w.Campuri)
        c->Omis->setChecked(true);
    Camp(w, "Merovat.FATA.C_NUME")->Omis->setChecked(false);
    Camp(w, "Merovat.FATA.C_NUME")->Metoda->setCurrentIndex(3);
    Camp(w, "Merovat.FATA.C_NUME")->Coloana->setText("B");
    Camp(w, "Merovat.SPATE.D_NOTA_1")->Omis->setChecked(false);
    Camp(w, "Merovat.SPATE.D_NOTA_1")->Coloana->setText("E");
    Camp(w, "Merovat.FATA.C_ARTICOL")->Omis->setChecked(false);
    Camp(w, "Merovat.FATA.C_ARTICOL")->Metoda->setCurrentIndex(2);
    Camp(w, "Merovat.FATA.C_ARTICOL")->TextBaieti->setText("ul");
    Camp(w, "Merovat.FATA.C_ARTICOL")->TextFete->setText("a");
    // Presses repeat until page 3 is reached. The bound of ten ends the loop if a page keeps
    // refusing.
    for (int i = 0; i < 10 && Pagina(w) != 3; ++i)
        Inainte(w);
    ASSERT_EQ(Pagina(w), 3);
    // Going back from page 3 passes 2 and 1 and ends on the form page, 4, without visiting the
    // field page.
    w.ApasaInapoi();
    EXPECT_EQ(Pagina(w), 2);
    w.ApasaInapoi();
    EXPECT_EQ(Pagina(w), 1);
    w.ApasaInapoi();
    EXPECT_EQ(Pagina(w), 4);
    for (int i = 0; i < 20 && Pagina(w) != 3; ++i)
        Inainte(w);
    ASSERT_EQ(Pagina(w), 3);
    EXPECT_EQ(w.Scoala->currentText(), "(fara scoala)");

    // The last press runs the import and accepts the wizard. The message ends with the three sheet
    // rows that had no 13-digit CNP.
    Inainte(w);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(mesaje.aratate.last().startsWith("Am finalizat preluarea din Excel cu succes"));
    EXPECT_TRUE(mesaje.aratate.last().endsWith("\nRanduri fara un CNP de 13 cifre, nepreluate: 3 (randurile 1, 2, 6)."))
        << mesaje.aratate.last().toStdString();
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from ELEVI"), 3);
    EXPECT_EQ(Texte(*dm, "select VALOARE_TEXT as R from \"DATE\" where COD_CAMP = 'C_NUME' order by ID_ELEVI"),
              (QStringList{"POPESCU", "IONESCU", "DUMITRU"}));
    EXPECT_EQ(Texte(*dm, "select VALOARE_TEXT as R from \"DATE\" where COD_CAMP = 'C_ARTICOL' order by ID_ELEVI"),
              (QStringList{"ul", "a", "ul"}));
    EXPECT_EQ(Texte(*dm, "select VALOARE_TEXT as R from \"DATE\" where COD_CAMP = 'D_NOTA_1' order by ID_ELEVI"),
              (QStringList{"9,50", "10", "8,25"}));
}

TEST_F(ImportExpertTest, FieldsOfFormsNotTickedArePassedAndSkipped)
{
    // Adds a field of a second form, AltaDiploma, which is listed as " Alta Diploma" but left
    // unticked.
    Executa(*dm, "insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, SIMILAR_CU, ONOREZ_SIMILAR, "
                 "ETICHETA_EDITOR, TIP_DE_DATE, ASOCIAT_CU, ORDINE) values "
                 "('AltaDiploma', 'FATA', 'X', '', 'DA', '[Candidat]X', 'TEXT', 'ELEVI', 100)");
    TImportExcelExpert w(*dm);
    ASSERT_EQ(w.Formulare->count(), 2);
    EXPECT_EQ(w.Formulare->item(1)->text(), " Alta Diploma");
    PanaLaColoanaCnp(w);
    // Every field gets column B, so no field page refuses the presses.
    for (TKelExcelImportFrame* c : w.Campuri)
        c->Coloana->setText("B");
    for (int i = 0; i < 20 && Pagina(w) != 3; ++i)
        Inainte(w);
    EXPECT_EQ(Pagina(w), 3);
    // The added field comes last and is skipped on its own, because its form is not ticked.
    EXPECT_TRUE(w.Campuri.back()->Omis->isChecked());
    EXPECT_EQ(w.Campuri.back()->CodFormular(), "AltaDiploma");
    EXPECT_FALSE(w.Campuri.front()->Omis->isChecked());
}

TEST_F(ImportExpertTest, TheRunShowsItsProgressAndOpresteStopsAfterTheCommittedRow)
{
    TImportExcelExpert w(*dm);
    PanaLaColoanaCnp(w);
    for (TKelExcelImportFrame* c : w.Campuri)
        c->Omis->setChecked(true);
    Camp(w, "Merovat.FATA.C_NUME")->Omis->setChecked(false);
    Camp(w, "Merovat.FATA.C_NUME")->Coloana->setText("B");
    for (int i = 0; i < 20 && Pagina(w) != 3; ++i)
        Inainte(w);
    ASSERT_EQ(Pagina(w), 3);

    // The user presses "Opreste" while the first row is written.
    QString titlu;
    QString eticheta;
    QString buton;
    // The timer fires once the import lets events run while it writes. It records the visible
    // progress window's title, label and button, then calls cancel().
    QTimer::singleShot(0, [&] {
        for (QWidget* fereastra : QApplication::topLevelWidgets()) {
            auto* progres = qobject_cast<TProgresImport*>(fereastra);
            if (!progres || !progres->isVisible())
                continue;
            titlu = progres->windowTitle();
            eticheta = progres->labelText();
            for (QPushButton* b : progres->findChildren<QPushButton*>())
                buton = b->text();
            progres->cancel();
        }
    });
    Inainte(w);
    EXPECT_EQ(titlu, "Preluare din Excel");
    EXPECT_EQ(buton, "Opreste");
    // The label shows 1 of 3 rows taken and the name from column B.
    EXPECT_EQ(eticheta, "Randuri preluate: 1 din 3\nPOPESCU ION");
    EXPECT_EQ(mesaje.aratate.last(), "Preluarea din Excel a fost oprita inainte de ultimul rand\nElevi preluati: 1.\n"
                                     "Randuri fara un CNP de 13 cifre, nepreluate: 3 (randurile 1, 2, 6).");
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from ELEVI"), 1);
    // The import stopped after its first committed row and left no transaction open.
    EXPECT_FALSE(dm->Tr.InTransaction());
}

TEST_F(ImportExpertTest, ColumnsOfFormulasWithoutResultsAreNamed)
{
    TImportExcelExpert w(*dm);
    CitesteFoaia(w, QStringLiteral(MEROVAT_FIXTURES "/formule_fara_rezultat.xlsx"));
    ASSERT_EQ(Pagina(w), 2);
    // The fixture's formula columns keep the scan going, giving four columns, and a single message
    // names B and C.
    EXPECT_EQ(w.Imagine.size(), 4u);
    EXPECT_EQ(mesaje.aratate,
              QStringList{"Coloanele B, C au formule fara rezultat calculat (fisierul a fost scris de un program care nu "
                          "calculeaza formulele), asa ca se preiau goale. Deschideti fisierul intr-un program de calcul "
                          "tabelar si salvati-l: rezultatele vor fi completate."});
}

TEST_F(ImportExpertTest, AFileThatIsNotAWorkbookKeepsTheWizardWhereItWas)
{
    TImportExcelExpert w(*dm);
    QTemporaryDir dosarTemporar;
    // A file with an .xls name but plain text content.
    QFile fals(dosarTemporar.filePath("note.xls"));
    ASSERT_TRUE(fals.open(QIODevice::WriteOnly));
    fals.write("acesta nu este un registru Excel");
    fals.close();
    EXPECT_FALSE(Mesaje::Protejat([&] { w.DeschideFisier(fals.fileName()); }));
    ASSERT_EQ(mesaje.aratate.size(), 1);
    EXPECT_TRUE(mesaje.aratate.first().contains("note.xls"));
    // The failed open leaves the sheet list empty and disabled.
    EXPECT_EQ(w.Foi->count(), 0);
    EXPECT_FALSE(w.Foi->isEnabled());
}
