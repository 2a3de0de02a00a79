/*
 * Checks the diploma profile editor. The TConfigurareDiploma window lists the PROFIL_DIPLOMA rows
 * and opens TModificaLinieProfil on the selected one; that dialog loads a row, checks the owner
 * table name and writes both fields back. Linie reads one FATA row as "ONOREZ_SIMILAR|ASOCIAT_CU",
 * with "<null>" for a null choice, so one string compares both columns.
 */
#include "editors/ConfigurareDiploma.h"
#include "editors/ModificaLinieProfil.h"
#include "support/BazaTest.h"
#include "support/DialogModal.h"
#include "support/MesajeTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

class ConfigurareTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    TMesajeTest mesaje;

    QString Linie(const char* camp)
    {
        return Text(*dm, QStringLiteral("select coalesce(ONOREZ_SIMILAR, '<null>') || '|' || ASOCIAT_CU as R from "
                                        "PROFIL_DIPLOMA where COD_PAGINA = 'FATA' and COD_CAMP = '%1'").arg(camp));
    }
};

}

TEST_F(ConfigurareTest, ListsEveryRowAndChangesTheSelectedOne)
{
    TConfigurareDiploma fereastra(*dm);
    // The started folder's profile holds 79 rows, and the same count is checked again after the
    // edit.
    ASSERT_EQ(fereastra.Lista->topLevelItemCount(), 79);
    // With no row selected, Modifica only shows a message and opens no dialog.
    fereastra.Modifica();
    EXPECT_EQ(mesaje.aratate, QStringList{"Va rog selectati o linie pentru a o modifica!"});

    QTreeWidgetItem* dNume = nullptr;
    for (int i = 0; i < fereastra.Lista->topLevelItemCount(); ++i) {
        // Matches the exact display text in column 0; columns 1 and 2 show the choice and the
        // owner table.
        if (fereastra.Lista->topLevelItem(i)->text(0) == "[Candidat]Nume{certificat, o linie}")
            dNume = fereastra.Lista->topLevelItem(i);
    }
    ASSERT_TRUE(dNume);
    EXPECT_EQ(dNume->text(1), "DA");
    EXPECT_EQ(dNume->text(2), "ELEVI");
    dNume->setSelected(true);
    RaspundeLaDialog([&] { fereastra.Modifica(); }, [](QDialog* d) {
        // The dialog shown is taken to be a TModificaLinieProfil.
        auto* dialog = static_cast<TModificaLinieProfil*>(d);
        EXPECT_EQ(dialog->OnorezSimilar->currentText(), "DA");
        // In the choice box, index 2 is "NU", as the stored row below shows; index 1 is
        // "SELECTIV".
        dialog->OnorezSimilar->setCurrentIndex(2);
        dialog->AsociatCu->setText("SCOALA");
        dialog->Ok();
    });
    // The row displayed as "[Candidat]Nume…" is D_NUME, and it now holds the new pair.
    EXPECT_EQ(Linie("D_NUME"), "NU|SCOALA");
    EXPECT_EQ(fereastra.Lista->topLevelItemCount(), 79);
}

TEST_F(ConfigurareTest, AnyOtherChoiceOpensAsNuAndAnUnknownOwnerIsRefused)
{
    // Clears the choice, to check how a null value opens.
    Executa(*dm, "update PROFIL_DIPLOMA set ONOREZ_SIMILAR = null where COD_CAMP = 'C_NUME'");
    TModificaLinieProfil dialog(*dm);
    dialog.IncarcaLinie("Merovat", "FATA", "C_NUME");
    EXPECT_EQ(dialog.OnorezSimilar->currentText(), "NU");
    EXPECT_EQ(dialog.AsociatCu->text(), "ELEVI");

    dialog.OnorezSimilar->setCurrentIndex(1);
    // The comparison is exact: a trailing space, lower case, an unknown table and an empty name
    // are all refused.
    for (const char* gresit : {"ELEVI ", "elevi", "PROFESORI", ""}) {
        dialog.AsociatCu->setText(gresit);
        mesaje.aratate.clear();
        // Mesaje::Protejat runs Ok, reports false when Ok fails, and lets exactly one message be
        // shown.
        EXPECT_TRUE(Mesaje::Protejat([&] { dialog.Ok(); }) == false) << gresit;
        ASSERT_EQ(mesaje.aratate.size(), 1);
        EXPECT_TRUE(mesaje.aratate.first().endsWith("scrieti unul dintre: ELEVI, SCOALA.")) << mesaje.aratate.first().toStdString();
        // After each refusal the stored row is still unchanged.
        EXPECT_EQ(Linie("C_NUME"), "<null>|ELEVI");
        EXPECT_FALSE(dm->Tr.InTransaction());
    }
    dialog.AsociatCu->setText("ELEVI");
    // "ELEVI" is accepted, so the dialog closes as accepted and the index 1 choice is stored.
    dialog.Ok();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Linie("C_NUME"), "SELECTIV|ELEVI");
}
