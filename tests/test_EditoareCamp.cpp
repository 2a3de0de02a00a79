/*
 * Checks the text, CNP and grade field editors one at a time on a single graduate made for each
 * test. Each editor is loaded for a page and field code inside a transaction guard that is rolled
 * back. It is then edited through its control and saved inside a guard that commits, and whatever
 * landed in "DATE" is read back as text. Reloading a fresh editor after a save shows how the
 * stored text is displayed again.
 */
#include "controls/KelNumEdit.h"
#include "datastore/GardaTranzactie.h"
#include "editors/EditorCampCNP.h"
#include "editors/EditorCampNota.h"
#include "editors/EditorCampText.h"
#include "support/BazaTest.h"
#include "support/MesajeTest.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

class EditoareTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    TMesajeTest mesaje;
    // Declared after dm, so the graduate is added to the database started above; the helpers use
    // it whenever their id is left at -1.
    int elev = AdaugaInregistrare(*dm, "ELEVI");

    template <class TEditor>
    std::unique_ptr<TEditor> Incarcat(const char* pagina, const char* camp, int id = -1)
    {
        auto editor = std::make_unique<TEditor>(*dm);
        editor->resize(300, 36);
        // Loading runs inside its own guard, which is rolled back, so a loaded editor leaves no
        // transaction open and commits nothing.
        TGardaTranzactie garda(dm->Tr);
        editor->Incarca("Merovat", pagina, camp, "ELEVI", id < 0 ? elev : id, -1);
        garda.Rollback();
        return editor;
    }
    void Salveaza(TEditorGeneric& editor, int id = -1)
    {
        // Only the save is committed, so each Salveaza call is visible to Stocat and to later
        // loads.
        TGardaTranzactie garda(dm->Tr);
        editor.Salveaza(id < 0 ? elev : id, -1, "ELEVI");
        garda.Commit();
    }
    QString Stocat(const char* camp, int id = -1)
    {
        return Text(*dm, QStringLiteral("select VALOARE_TEXT as R from \"DATE\" where COD_CAMP = '%1' and ID_ELEVI = %2")
                             .arg(camp).arg(id < 0 ? elev : id));
    }
};

}

TEST_F(EditoareTest, TextIsTrimmedAndCutToWhatEachTypeKeeps)
{
    auto text = Incarcat<TEditorCampText>("SPATE", "D_PROBA_1");
    // The leading tab and spaces and the trailing space and line break are removed before the 300
    // letters are cut to 256.
    text->Camp()->setText("  \t" + QString(300, 'a') + " \r\n");
    Salveaza(*text);
    EXPECT_EQ(Stocat("D_PROBA_1"), QString(256, 'a'));

    auto cnp = Incarcat<TEditorCampCNP>("FATA", "C_CNP");
    cnp->Camp()->setText(QString(300, '1'));
    Salveaza(*cnp);
    EXPECT_EQ(Stocat("C_CNP"), QString(64, '1'));
    EXPECT_EQ(Incarcat<TEditorCampCNP>("FATA", "C_CNP")->Camp()->text(), QString(64, '1'));
}

TEST_F(EditoareTest, SavingAnExistingRowUpdatesItAndClearsTheOtherLinks)
{
    const int scoala = AdaugaInregistrare(*dm, "SCOALA");
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, "vechi");
    // A school link and a number on the name row let the save show that it clears them.
    Executa(*dm, QStringLiteral("update \"DATE\" set ID_SCOALA = %1, VALOARE_NUM = 7 where COD_CAMP = 'C_NUME'").arg(scoala));
    auto nume = Incarcat<TEditorCampText>("FATA", "C_NUME");
    EXPECT_EQ(nume->TextControl(), "vechi");
    nume->Camp()->setText("POPESCU ANA");
    Salveaza(*nume);
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from \"DATE\" where COD_CAMP = 'C_NUME'"), 1);
    // One row remains, updated in place: the new text, the number back to zero and no school.
    EXPECT_EQ(Text(*dm, "select VALOARE_TEXT || '|' || VALOARE_NUM || '|' || coalesce(ID_SCOALA, -1) as R "
                        "from \"DATE\" where COD_CAMP = 'C_NUME'"),
              "POPESCU ANA|0.0000|-1");
}

TEST_F(EditoareTest, TheTextEditorOffersEachStoredTextOnceAndPutsTheCaretAtTheEnd)
{
    const int altul = AdaugaInregistrare(*dm, "ELEVI");
    const int alTreilea = AdaugaInregistrare(*dm, "ELEVI");
    ScrieValoare(*dm, "SPATE", "D_PROBA_1", "ELEVI", altul, "Proba practica");
    ScrieValoare(*dm, "SPATE", "D_PROBA_1", "ELEVI", alTreilea, "Proba practica");
    ScrieValoare(*dm, "SPATE", "D_PROBA_1", "ELEVI", elev, "Proba orala");
    auto proba = Incarcat<TEditorCampText>("SPATE", "D_PROBA_1");
    QStringList oferite = proba->Camp()->Sugestii();
    oferite.sort();
    EXPECT_EQ(oferite, (QStringList{"Proba orala", "Proba practica"}));
    EXPECT_EQ(proba->TextControl(), "Proba orala");
    // 11 is the length of "Proba orala", so the caret sits after its last letter.
    EXPECT_EQ(proba->Camp()->cursorPosition(), 11);
    EXPECT_FALSE(proba->Camp()->hasSelectedText());
}

TEST_F(EditoareTest, TypingOffersTheStoredTextsThatBeginWithTheTypedTextInAnyCase)
{
    for (const char* text : {"Proba practica", "proba orala", "Lucrare", "\u0218ez\u0103toare", "\u0219antier"})
        ScrieValoare(*dm, "SPATE", "D_PROBA_1", "ELEVI", AdaugaInregistrare(*dm, "ELEVI"), QString::fromUtf8(text));
    ScrieValoare(*dm, "SPATE", "D_PROBA_2", "ELEVI", elev, "Proba de alt camp");
    auto proba = Incarcat<TEditorCampText>("SPATE", "D_PROBA_1");
    // Matching ignores case, including Ș against ș, and empty typed text offers every stored text
    // of D_PROBA_1; the D_PROBA_2 value is never offered.
    const struct {
        const char* tastat;
        QStringList oferite;
    } cazuri[] = {
        {"p", {"Proba practica", "proba orala"}},
        {"PROBA P", {"Proba practica"}},
        {"l", {"Lucrare"}},
        {"\u0219", {QString::fromUtf8("\u0218ez\u0103toare"), QString::fromUtf8("\u0219antier")}},
        {"x", {}},
        {"", {"Lucrare", "Proba practica", "proba orala", QString::fromUtf8("\u0218ez\u0103toare"),
              QString::fromUtf8("\u0219antier")}},
        {"P", {"Proba practica", "proba orala"}},
    };
    for (const auto& caz : cazuri) {
        QStringList oferite = proba->Camp()->Sugestii(QString::fromUtf8(caz.tastat));
        oferite.sort();
        QStringList asteptate = caz.oferite;
        asteptate.sort();
        EXPECT_EQ(oferite, asteptate) << caz.tastat;
    }
}

TEST_F(EditoareTest, GradesAreCheckedShownWithTwoDecimalsAndStoredAsTyped)
{
    // Grades from 5 to 10 pass, 4,99 and 0 are too small, 10,01 is too large, and an empty grade
    // is allowed.
    const struct {
        const char* text;
        const char* mesaj;  // "" when accepted
    } cazuri[] = {
        {"4,99", "Nota este prea mica"}, {"5", ""}, {"10,00", ""}, {"10,01", "Nota este prea mare"},
        {"", ""}, {"0", "Nota este prea mica"},
    };
    for (const auto& caz : cazuri) {
        auto nota = Incarcat<TEditorCampNota>("SPATE", "D_NOTA_1");
        nota->KelNumEdit1()->SetText(QString::fromUtf8(caz.text));
        mesaje.aratate.clear();
        const bool acceptat = std::string(caz.mesaj).empty();
        EXPECT_EQ(nota->PotSalva(), acceptat) << caz.text;
        EXPECT_EQ(mesaje.aratate, acceptat ? QStringList() : QStringList{QString::fromUtf8(caz.mesaj)}) << caz.text;
    }

    auto nota = Incarcat<TEditorCampNota>("SPATE", "D_NOTA_1");
    nota->KelNumEdit1()->SetText("9.5");
    Salveaza(*nota);
    // Typed with a point, the grade is stored with a comma and shown again with two decimals.
    EXPECT_EQ(Stocat("D_NOTA_1"), "9,5");
    EXPECT_EQ(Incarcat<TEditorCampNota>("SPATE", "D_NOTA_1")->KelNumEdit1()->Text(), "9,50");

    // A stored zero in either form, or text that is no number, loads as an empty editor.
    for (const char* zero : {"0", "0,00", "nu e nota"}) {
        const int altul = AdaugaInregistrare(*dm, "ELEVI");
        ScrieValoare(*dm, "SPATE", "D_NOTA_2", "ELEVI", altul, zero);
        EXPECT_EQ(Incarcat<TEditorCampNota>("SPATE", "D_NOTA_2", altul)->KelNumEdit1()->Text(), "") << zero;
    }

    auto goala = Incarcat<TEditorCampNota>("SPATE", "D_NOTA_3");
    EXPECT_EQ(goala->KelNumEdit1()->Text(), "");
    Salveaza(*goala);
    // A field never stored loads empty, and saving it writes the empty text.
    EXPECT_EQ(Stocat("D_NOTA_3"), "");
}

TEST_F(EditoareTest, AWrongCnpIsKeptOnlyWhenTheUserConfirmsIt)
{
    auto cnp = Incarcat<TEditorCampCNP>("FATA", "C_CNP");
    cnp->Camp()->setText("1000101000009");
    EXPECT_TRUE(cnp->PotSalva());
    EXPECT_TRUE(mesaje.aratate.isEmpty());
    // A wrong check digit, an empty CNP and a leading space all fail the check.
    for (const char* gresit : {"1000101000008", "", " 1000101000009"}) {
        cnp->Camp()->setText(gresit);
        // The first answer refuses the wrong CNP and the second keeps it, so each case asks twice
        // and the 3 cases add up to 6 messages.
        mesaje.raspunsuri = {false, true};
        EXPECT_FALSE(cnp->PotSalva()) << gresit;
        EXPECT_TRUE(cnp->PotSalva()) << gresit;
    }
    EXPECT_EQ(mesaje.aratate.size(), 6);
    EXPECT_EQ(mesaje.aratate.first(), "Codul numeric personal este eronat! Sigur doriti sa ontinuati?");
}
