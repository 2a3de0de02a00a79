/*
 * Tests the screen that builds one editor widget per diploma-profile field of a table. It checks
 * which fields get an editor, which tab and group frame each editor lands in, how a grouping line
 * splits its width, how captions are cut, and how saving asks each editor in turn. The fixture
 * starts a data module in a test folder and builds the screen at a fixed 560 x 400 size so widths
 * can be compared. Several tests change PROFIL_DIPLOMA rows with Executa before building, to see
 * how the build follows the profile.
 */
#include "common/EMerovat.h"
#include "editors/EditorCampCNP.h"
#include "editors/EditorCampNota.h"
#include "editors/EditorCampText.h"
#include "editors/EditorGenericComplex.h"
#include "editors/EtichetaEditor.h"
#include "editors/FrmGrup.h"
#include "editors/LinieGrupare.h"
#include "support/BazaTest.h"
#include "support/MesajeTest.h"

#include <QScrollArea>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

class EcranTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    // Initialised from dosar, which is declared first, so the folder exists before the module
    // starts and outlives it on teardown.
    std::unique_ptr<TDm> dm = dosar.Pornit();
    // Records each message shown in aratate and answers confirmations from the queue in
    // raspunsuri.
    TMesajeTest mesaje;

    std::unique_ptr<TEditorGenericComplex> Construieste(const QString& tabel)
    {
        auto ecran = std::make_unique<TEditorGenericComplex>(*dm);
        // The widget is sized before loading and shown afterwards, so layout widths and the tab
        // bar's visibility hold real values when the tests read them.
        ecran->resize(560, 400);
        ecran->Incarca(-1, -1, tabel);
        ecran->show();
        return ecran;
    }
    static QStringList Coduri(const TListaEditorGeneric& editoare)
    {
        QStringList coduri;
        // Codes are sorted before returning, so comparisons do not depend on the order the editors
        // were created.
        for (const TEditorGeneric* e : editoare)
            coduri << e->CodPagina + "." + e->CodCamp;
        coduri.sort();
        return coduri;
    }
    // The group heading an editor sits under, or "" when it sits on the page itself.
    static QString GrupulLui(const TEditorGeneric* editor)
    {
        // Climbs the parent chain, so an editor nested in a line or scroll area inside a group
        // still reports that group; the nearest TFrmGrup wins.
        for (QWidget* w = editor->parentWidget(); w; w = w->parentWidget()) {
            if (auto* grup = qobject_cast<TFrmGrup*>(w))
                return grup->NumeGrup;
        }
        return {};
    }
};

}

TEST_F(EcranTest, TheGraduateScreenOfTheBuiltInProfile)
{
    // The built-in profile yields 11 editors over pages FATA and SPATE, yet only one tab, because
    // tabs follow the form code rather than COD_PAGINA.
    auto ecran = Construieste("ELEVI");
    EXPECT_EQ(Coduri(ecran->Editoare),
              (QStringList{"FATA.C_ABREVIERE", "FATA.C_ARTICOL", "FATA.C_CNP", "FATA.C_NUME", "SPATE.D_MEDIA_ABSOLVIRE",
                           "SPATE.D_NOTA_1", "SPATE.D_NOTA_2", "SPATE.D_NOTA_3", "SPATE.D_PROBA_1", "SPATE.D_PROBA_2",
                           "SPATE.D_PROBA_3"}));
    ASSERT_EQ(ecran->PC->count(), 1);
    EXPECT_EQ(ecran->PC->tabText(0), " Merovat");
    // A single tab keeps its bar hidden; compare the two-tab case further down, where it shows.
    EXPECT_FALSE(ecran->PC->tabBar()->isVisible());

    // Keyed by field code alone; the expected list above has no code repeated across pages, so no
    // entry is overwritten.
    QMap<QString, const TEditorGeneric*> dupaCod;
    for (const TEditorGeneric* e : ecran->Editoare)
        dupaCod[e->CodCamp] = e;
    EXPECT_TRUE(qobject_cast<const TEditorCampCNP*>(dupaCod["C_CNP"]));
    EXPECT_TRUE(qobject_cast<const TEditorCampNota*>(dupaCod["D_NOTA_2"]));
    EXPECT_TRUE(qobject_cast<const TEditorCampText*>(dupaCod["C_NUME"]));
    // The trailing space survives because only the [group] and {note} parts are cut from the
    // profile caption, as DesparteEticheta does in its own tests.
    EXPECT_EQ(dupaCod["C_NUME"]->Eticheta()->text(), "Nume ");
    EXPECT_EQ(GrupulLui(dupaCod["C_CNP"]), "Candidat");
    EXPECT_EQ(GrupulLui(dupaCod["D_MEDIA_ABSOLVIRE"]), "Merovat");

    // The L55 line holds abbreviation, name and article side by side, sharing 40 : 150 : 40.
    auto* linie = qobject_cast<TLinieGrupare*>(dupaCod["C_NUME"]->parentWidget());
    // ASSERT rather than EXPECT, since the lines below dereference linie.
    ASSERT_TRUE(linie);
    ASSERT_EQ(linie->Editoare.size(), 3u);
    EXPECT_EQ(Coduri(linie->Editoare), (QStringList{"FATA.C_ABREVIERE", "FATA.C_ARTICOL", "FATA.C_NUME"}));
    EXPECT_EQ(GrupulLui(dupaCod["C_NUME"]), "Candidat");
    // The name takes the most room; no caption on the line is cut.
    int suma = 0;
    for (const TEditorGeneric* e : linie->Editoare) {
        // 12 pixels beyond the caption's preferred width is the same margin the line-width test
        // uses for a caption.
        EXPECT_GE(e->width(), e->Eticheta()->sizeHint().width() + 12) << e->Eticheta()->text().toStdString();
        EXPECT_LE(e->width(), dupaCod["C_NUME"]->width());
        suma += e->width();
    }
    EXPECT_LE(suma, linie->width());  // less only by what the integer shares leave
    // Each of the three shares is truncated by under one pixel, so the total falls short of the
    // line by at most 2.
    EXPECT_GT(suma, linie->width() - 3);
    EXPECT_EQ(qobject_cast<TLinieGrupare*>(dupaCod["D_NOTA_3"]->parentWidget()),
              qobject_cast<TLinieGrupare*>(dupaCod["D_PROBA_3"]->parentWidget()));
    // On the line they share, the proba editor sits to the left of the nota.
    EXPECT_LT(dupaCod["D_PROBA_3"]->x(), dupaCod["D_NOTA_3"]->x());
}

TEST_F(EcranTest, ASimilarFieldGetsAnEditorWhenItNoLongerCopiesItsValue)
{
    // By default D_NUME and D_CNP copy their value from a similar field and get no editor. Setting
    // ONOREZ_SIMILAR to 'NU' or to null both make them editable, giving 13.
    EXPECT_EQ(Construieste("ELEVI")->Editoare.size(), 11u);
    Executa(*dm, "update PROFIL_DIPLOMA set ONOREZ_SIMILAR = 'NU' where COD_PAGINA = 'FATA' and COD_CAMP = 'D_NUME'");
    Executa(*dm, "update PROFIL_DIPLOMA set ONOREZ_SIMILAR = null where COD_PAGINA = 'FATA' and COD_CAMP = 'D_CNP'");
    auto ecran = Construieste("ELEVI");
    EXPECT_EQ(ecran->Editoare.size(), 13u);
    EXPECT_TRUE(Coduri(ecran->Editoare).contains("FATA.D_NUME"));
    EXPECT_TRUE(Coduri(ecran->Editoare).contains("FATA.D_CNP"));
    // Building reads the profile without leaving a transaction open.
    EXPECT_FALSE(dm->Tr.InTransaction());
}

TEST_F(EcranTest, AnUnknownDataTypeStopsTheBuildingOnlyWhenTheFieldHasAnEditor)
{
    // An unknown type on D_NUME is harmless while the field only copies its similar value. Once
    // 'SELECTIV' gives it an editor, the build throws naming the type.
    Executa(*dm, "update PROFIL_DIPLOMA set TIP_DE_DATE = 'DATA' where COD_PAGINA = 'FATA' and COD_CAMP = 'D_NUME'");
    EXPECT_NO_THROW(Construieste("ELEVI"));
    Executa(*dm, "update PROFIL_DIPLOMA set ONOREZ_SIMILAR = 'SELECTIV' where COD_PAGINA = 'FATA' and COD_CAMP = 'D_NUME'");
    try {
        Construieste("ELEVI");
        FAIL();
    } catch (const EMerovat& e) {
        EXPECT_EQ(e.Mesaj(), "Nu stiu afisa tipul de date DATA");
    }
    EXPECT_FALSE(dm->Tr.InTransaction());
    // Even after the throw, the transaction is closed and both queries are inactive.
    EXPECT_FALSE(dm->Q6.Active() || dm->Q1.Active());
}

TEST_F(EcranTest, PagesByFormCodeAndGroupsSharedAcrossForms)
{
    // A second form whose code differs only in punctuation and case shares the page;
    // a really different one gets a page of its own, and a known group stays where it was made.
    Executa(*dm, "insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, SIMILAR_CU, ONOREZ_SIMILAR, "
                 "ETICHETA_EDITOR, TIP_DE_DATE, ASOCIAT_CU, LATIME_SUGERATA, COD_LINIE) values "
                 "('MEROVAT-2', 'FATA', 'X1', '', 'DA', '[Candidat]X1', 'TEXT', 'ELEVI', 0, '')");
    // A form with different letters, and a caption with no [group], so X2 sits straight on a new
    // page.
    Executa(*dm, "insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, SIMILAR_CU, ONOREZ_SIMILAR, "
                 "ETICHETA_EDITOR, TIP_DE_DATE, ASOCIAT_CU, LATIME_SUGERATA, COD_LINIE) values "
                 "('FormularDeProba', 'FATA', 'X2', '', 'DA', 'Fara grup', 'TEXT', 'ELEVI', 0, '')");
    Executa(*dm, "insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, SIMILAR_CU, ONOREZ_SIMILAR, "
                 "ETICHETA_EDITOR, TIP_DE_DATE, ASOCIAT_CU, LATIME_SUGERATA, COD_LINIE) values "
                 "('FormularDeProba', 'FATA', 'X3', '', 'DA', '[Candidat]X3', 'TEXT', 'ELEVI', 0, '')");
    auto ecran = Construieste("ELEVI");
    // Two forms now give two tabs, and the bar becomes visible.
    ASSERT_EQ(ecran->PC->count(), 2);
    EXPECT_TRUE(ecran->PC->tabBar()->isVisible());
    QMap<QString, const TEditorGeneric*> dupaCod;
    for (const TEditorGeneric* e : ecran->Editoare)
        dupaCod[e->CodCamp] = e;
    const auto pagina = [&](const char* cod) {
        for (int i = 0; i < ecran->PC->count(); ++i) {
            // isAncestorOf follows the whole parent chain, so editors inside group frames and
            // scroll areas still match their tab page.
            if (ecran->PC->widget(i)->isAncestorOf(dupaCod[cod]))
                return ecran->PC->tabText(i);
        }
        return QStringLiteral("(nicio pagina)");
    };
    EXPECT_EQ(pagina("X1"), " Merovat");
    // The tab caption is the form name spaced out by words and broken by TitluPagina.
    EXPECT_EQ(pagina("X2"), " Formular De\r\nProba");
    EXPECT_EQ(pagina("X3"), " Merovat");
    EXPECT_EQ(GrupulLui(dupaCod["X2"]), "");
}

TEST_F(EcranTest, ALineSharesItsWidthByWeight)
{
    // weights 128 and 20 on 500 px: 500*128/148 = 432.4 gives 432 and 500*20/148 = 67.6 gives 67,
    // so shares are truncated, not rounded, and the second starts at x = 432.
    TLinieGrupare linie;
    linie.resize(500, 36);
    linie.show();
    for (int pondere : {128, 20}) {
        auto* editor = new TEditorCampText(*dm);
        editor->LatimeSugerata = pondere;
        linie.AdaugaEditor(editor);
    }
    EXPECT_EQ(linie.Editoare[0]->width(), 432);
    EXPECT_EQ(linie.Editoare[1]->width(), 67);
    EXPECT_EQ(linie.Editoare[1]->x(), 432);
    linie.resize(100, 36);
    // 100*128/148 = 86.5 gives 86, and 100*20/148 = 13.5 is raised to 16, so the shares may then
    // exceed the line.
    EXPECT_EQ(linie.Editoare[0]->width(), 86);
    EXPECT_EQ(linie.Editoare[1]->width(), 16);  // never narrower than 16
    for (TEditorGeneric* e : linie.Editoare)
        e->LatimeSugerata = 0;
    linie.resize(300, 36);
    // With every weight at 0, the editors share the line equally.
    EXPECT_EQ(linie.Editoare[0]->width(), 150);
    EXPECT_EQ(linie.Editoare[1]->width(), 150);

    // A caption wider than the editor's share widens it where the line has room.
    linie.Editoare[0]->LatimeSugerata = 128;
    linie.Editoare[1]->LatimeSugerata = 20;
    linie.Editoare[1]->Eticheta()->setText("Nota obtinuta la proba scrisa");
    const int caption = linie.Editoare[1]->Eticheta()->sizeHint().width() + 12;
    ASSERT_GT(caption, 67);
    linie.resize(500, 36);
    // The wider editor gives up exactly what the caption needs, so the two still fill all 500
    // pixels.
    EXPECT_EQ(linie.Editoare[1]->width(), caption);
    EXPECT_EQ(linie.Editoare[0]->width(), 500 - caption);
    EXPECT_EQ(linie.Editoare[1]->x(), 500 - caption);
    linie.resize(100, 36);
    EXPECT_EQ(linie.Editoare[0]->width(), 86);  // no room: the weights alone
    EXPECT_EQ(linie.Editoare[1]->width(), 16);
}

TEST_F(EcranTest, ACaptionTooLongForItsEditorEndsInAnEllipsis)
{
    TEtichetaEditor eticheta;
    // A caption long enough to need cutting at 120 px; the height is irrelevant to the cut.
    eticheta.setText("Localitatea de provenienta (cotor, localitatea provenientei)");
    eticheta.resize(eticheta.sizeHint().width(), 13);
    // At its preferred width nothing is cut, while text() always keeps the full caption.
    EXPECT_EQ(eticheta.TextAfisat(), eticheta.text());
    eticheta.resize(120, 13);
    EXPECT_TRUE(eticheta.TextAfisat().startsWith("Localitatea")) << eticheta.TextAfisat().toStdString();
    EXPECT_TRUE(eticheta.TextAfisat().endsWith(QChar(0x2026)));
    // The shown text fits within the label's width in the label's own font.
    EXPECT_LE(eticheta.fontMetrics().horizontalAdvance(eticheta.TextAfisat()), 120);
    EXPECT_EQ(eticheta.text(), "Localitatea de provenienta (cotor, localitatea provenientei)");
}

TEST_F(EcranTest, SavingNeedsTheTransactionAndChecksStopAtTheFirstRefusal)
{
    // Salveaza refuses before any check when no transaction is open.
    auto ecran = Construieste("ELEVI");
    try {
        ecran->Salveaza(-1, -1, "ELEVI");
        FAIL();
    } catch (const EMerovat& e) {
        EXPECT_EQ(e.Mesaj(), "Tranzactia trebuie sa fie DESCHISA in momentul in care salvez");
    }
    // A grade of 11 is too high, so the first nota editor refuses. Only one "prea mare" message
    // follows, though every nota editor got the value, which shows the checks stop at the first
    // refusal.
    for (TEditorGeneric* e : ecran->Editoare) {
        if (auto* nota = qobject_cast<TEditorCampNota*>(e))
            nota->PuneTextStocat("11");
    }
    mesaje.raspunsuri = {true};  // the empty CNP comes first and is kept
    EXPECT_FALSE(ecran->PotSalva());
    EXPECT_EQ(mesaje.aratate, (QStringList{"Codul numeric personal este eronat! Sigur doriti sa ontinuati?",
                                           "Nota este prea mare"}));
}

TEST_F(EcranTest, AnEditorThatDoesNotCheckRefusesToSave)
{
    // The base class has no check of its own, so it reports that and refuses.
    TEditorGeneric editor(*dm);
    EXPECT_FALSE(editor.PotSalva());
    EXPECT_EQ(mesaje.aratate, QStringList{"Functioa \"PotSalva\" nu este implementata pentru TEditorGeneric"});
}
