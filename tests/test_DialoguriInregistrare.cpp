/*
 * Drives the graduate dialog and the school list against a real database started in a fresh test
 * folder. Each test fills editors by field code, presses Ok or cancels, and then counts rows in
 * ELEVI, "DATE" and SCOALA to see what that path wrote. Shown messages collect in mesaje.aratate,
 * and yes/no questions take their answers in turn from mesaje.raspunsuri, which is set before the
 * call that asks.
 */
#include "editors/AdaugaElev.h"
#include "editors/AlegereScoala.h"
#include "editors/EditorCampText.h"
#include "editors/Editeaza.h"
#include "editors/ListaGenerica.h"
#include "support/BazaTest.h"
#include "support/CompletareDialog.h"
#include "support/DialogModal.h"
#include "support/MesajeTest.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace BazaTest;
using namespace CompletareDialog;

namespace {

class DialoguriTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    TMesajeTest mesaje;

    // The argument follows "from" as written, so it may carry a where clause; "DATE" is quoted
    // everywhere because DATE is an SQL keyword.
    int Numar(const QString& sql) { return Intreg(*dm, "select count(*) as R from " + sql); }
};

}

TEST_F(DialoguriTest, ANewGraduateWithEmptyEditorsStoresOneEmptyValuePerEditor)
{
    TAdaugaElev dialog(*dm);
    dialog.ElevNou();
    EXPECT_EQ(dialog.windowTitle(), "Adauga elev");
    mesaje.raspunsuri = {true};  // keep the empty CNP
    ApasaOk(dialog);
    EXPECT_EQ(mesaje.aratate, QStringList{"Codul numeric personal este eronat! Sigur doriti sa ontinuati?"});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Numar("ELEVI"), 1);
    // Eleven rows match with empty text and zero number, and eleven rows exist in all, so each
    // editor wrote one row and none of them holds a value.
    EXPECT_EQ(Numar("\"DATE\" where VALOARE_TEXT = '' and VALOARE_NUM = 0"), 11);
    EXPECT_EQ(Numar("\"DATE\""), 11);
    EXPECT_FALSE(dm->Tr.InTransaction());
}

TEST_F(DialoguriTest, AGradeOutOfRangeWritesNothingUntilItIsCorrected)
{
    TAdaugaElev dialog(*dm);
    dialog.ElevNou();
    Scrie(dialog, "C_NUME", "IONESCU MARIA");
    Scrie(dialog, "C_CNP", "2990101123452");
    Scrie(dialog, "D_NOTA_1", "11");
    ApasaOk(dialog);
    EXPECT_EQ(mesaje.aratate, QStringList{"Nota este prea mare"});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Numar("ELEVI"), 0);
    Scrie(dialog, "D_NOTA_1", "9,5");
    ApasaOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Numar("ELEVI"), 1);
    EXPECT_EQ(Text(*dm, "select VALOARE_TEXT as R from \"DATE\" where COD_CAMP = 'D_NOTA_1'"), "9,5");
}

TEST_F(DialoguriTest, ADatabaseErrorRollsEverythingBackAndKeepsTheDialogAsTyped)
{
    // A trigger makes the engine refuse only the "DATE" insert whose text is REFUZ, so the save
    // fails part-way through rather than before it starts.
    Executa(*dm, "CREATE EXCEPTION E_REFUZ 'valoare refuzata'");
    Executa(*dm, "CREATE TRIGGER T_REFUZ FOR \"DATE\" BEFORE INSERT AS BEGIN "
                 "IF (NEW.VALOARE_TEXT = 'REFUZ') THEN EXCEPTION E_REFUZ; END");
    TAdaugaElev dialog(*dm);
    dialog.ElevNou();
    Scrie(dialog, "C_NUME", "POP ION");
    Scrie(dialog, "C_CNP", "1000101000009");
    Scrie(dialog, "D_PROBA_2", "REFUZ");
    ApasaOk(dialog);
    ASSERT_EQ(mesaje.aratate.size(), 1);
    EXPECT_TRUE(mesaje.aratate.first().contains("valoare refuzata")) << mesaje.aratate.first().toStdString();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dm->Tr.InTransaction());
    EXPECT_EQ(Numar("ELEVI"), 0);
    // Both counts at zero show that the whole save was rolled back, the graduate row included, and
    // not only the refused value.
    EXPECT_EQ(Numar("\"DATE\""), 0);
    // The dialog keeps what was typed, so the user can correct one value and press Ok again.
    EXPECT_EQ(static_cast<TEditorCampText*>(Editor(dialog, "C_NUME"))->TextControl(), "POP ION");

    Scrie(dialog, "D_PROBA_2", "Proba scrisa");
    ApasaOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Numar("ELEVI"), 1);
    EXPECT_EQ(Numar("\"DATE\" where VALOARE_TEXT = 'POP ION'"), 1);
}

TEST_F(DialoguriTest, TheGraduatesSchoolIsChosenAndStoredWithTheValues)
{
    // The school's own values use C_ codes on page FATA, and the combo text joins its two lines
    // with a space.
    const int scoala = AdaugaInregistrare(*dm, "SCOALA");
    ScrieValoare(*dm, "FATA", "C_SCOALA_PROVENIENTA_L1", "SCOALA", scoala, "Liceul Tehnologic");
    ScrieValoare(*dm, "FATA", "C_SCOALA_PROVENIENTA_L2", "SCOALA", scoala, "Arad");
    int elev = 0;
    {
        TAdaugaElev dialog(*dm);
        dialog.ElevNou();
        ASSERT_EQ(dialog.Scoala->count(), 2);
        EXPECT_EQ(dialog.Scoala->itemText(0), "(fara scoala)");
        EXPECT_EQ(dialog.Scoala->itemText(1), "Liceul Tehnologic Arad");
        EXPECT_EQ(dialog.Scoala->Aleasa(), scoala);  // the only school is preselected
        Scrie(dialog, "C_NUME", "ANA");
        Scrie(dialog, "C_CNP", "2990101123452");
        ApasaOk(dialog);
        elev = Intreg(*dm, "select max(ID_ELEVI) as R from ELEVI");
    }
    EXPECT_EQ(dm->InregistrareLegata(elev, "SCOALA"), scoala);
    // The school's first line is also copied onto the graduate under the D_ code, beside the link
    // itself.
    EXPECT_EQ(dm->GetValoare("Merovat", "FATA", "D_SCOALA_PROVENIENTA_L1", elev), "Liceul Tehnologic");

    TAdaugaElev modificare(*dm);
    modificare.IncarcaElev(elev);
    EXPECT_EQ(modificare.Scoala->Aleasa(), scoala);
    // Choosing no school for an existing graduate removes the link, while the other fields keep
    // their stored values.
    modificare.Scoala->Alege(std::nullopt);
    ApasaOk(modificare);
    EXPECT_EQ(dm->InregistrareLegata(elev, "SCOALA"), std::nullopt);
    EXPECT_EQ(static_cast<TEditorCampText*>(Editor(modificare, "C_NUME"))->TextControl(), "ANA");
}

TEST_F(DialoguriTest, CancelWritesNothingAndTakesNoId)
{
    TAdaugaElev dialog(*dm);
    dialog.ElevNou();
    Scrie(dialog, "C_NUME", "X");
    dialog.reject();
    EXPECT_EQ(Numar("ELEVI"), 0);
    // gen_id with step 0 reads the generator without advancing it, so a cancelled new graduate has
    // not drawn an id.
    EXPECT_EQ(Intreg(*dm, "select gen_id(G_ID_ELEVI, 0) as R from RDB$DATABASE"), 0);
}

TEST_F(DialoguriTest, TheSchoolListNamesSchoolsAndAddsChangesAndDeletesThem)
{
    TListaGenerica lista(*dm);
    lista.Tabel = "SCOALA";
    lista.Reincarca();
    EXPECT_EQ(lista.Lista->topLevelItemCount(), 0);

    // The first callable opens the editor, and the second is handed that dialog while it is shown
    // and fills it in.
    RaspundeLaDialog([&] { lista.Adauga(); }, [this](QDialog* d) {
        auto* dialog = static_cast<TEditeaza*>(d);
        EXPECT_EQ(dialog->windowTitle(), "Editeaza");
        Scrie(*dialog, "C_SCOALA_PROVENIENTA_L1", "Colegiul Tehnic");
        Scrie(*dialog, "C_SCOALA_PROVENIENTA_L2", "Nr. 2");
        ApasaOk(*dialog);
    });
    ASSERT_EQ(lista.Lista->topLevelItemCount(), 1);
    // The row text ends in a space after the school's two lines.
    EXPECT_EQ(lista.Lista->topLevelItem(0)->text(0), "Colegiul Tehnic Nr. 2 ");

    lista.Modifica();
    lista.Sterge();
    EXPECT_EQ(mesaje.aratate, (QStringList{"Va rog selectati o linie!", "Va rog selectati o linie!"}));

    lista.Lista->topLevelItem(0)->setSelected(true);
    RaspundeLaDialog([&] { lista.Modifica(); }, [this](QDialog* d) {
        Scrie(*static_cast<TEditeaza*>(d), "C_SCOALA_PROVENIENTA_L2", "Nr. 3");
        ApasaOk(*d);
    });
    EXPECT_EQ(lista.Lista->topLevelItem(0)->text(0), "Colegiul Tehnic Nr. 3 ");

    lista.Lista->topLevelItem(0)->setSelected(true);
    mesaje.raspunsuri = {false};
    lista.Sterge();
    EXPECT_EQ(Numar("SCOALA"), 1);
    mesaje.raspunsuri = {true};
    lista.Sterge();
    EXPECT_EQ(mesaje.aratate.last(), "Doriti sa stergeti linia: ");
    EXPECT_EQ(Numar("SCOALA"), 0);
    // Deleting the school also removes its values from "DATE" and its row from the list.
    EXPECT_EQ(Numar("\"DATE\""), 0);
    EXPECT_EQ(lista.Lista->topLevelItemCount(), 0);
}
