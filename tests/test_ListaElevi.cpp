/*
 * Drives the graduate list window TListaElevi against a fresh store. It checks how each row is
 * labelled, how the search box filters, and how add, modify, delete and the form buttons act on
 * the selection. TMesajeTest records every message text shown and hands out queued yes/no answers
 * from raspunsuri, so a test fills raspunsuri before any action that asks a question. Modal
 * editors are answered through RaspundeLaDialog, using CompleteazaNumele. Elev writes a graduate
 * with a name and CNP, and Vizibile reads the first column of the visible top-level rows.
 */
#include "app/ButonFormular.h"
#include "app/ListaElevi.h"
#include "editors/AdaugaElev.h"
#include "editors/EditorCampText.h"
#include "support/BazaTest.h"
#include "support/CompletareDialog.h"
#include "support/DialogModal.h"
#include "support/MesajeTest.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

class ListaEleviTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    TMesajeTest mesaje;
    // Declared last so the store and the message recorder already exist when the list is built on
    // them.
    TListaElevi lista{*dm};

    int Elev(const QString& nume, const QString& cnp)
    {
        const int id = AdaugaInregistrare(*dm, "ELEVI");
        ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", id, nume);
        ScrieValoare(*dm, "FATA", "C_CNP", "ELEVI", id, cnp);
        return id;
    }
    QStringList Vizibile()
    {
        QStringList texte;
        for (int i = 0; i < lista.Lista->topLevelItemCount(); ++i)
            texte << lista.Lista->topLevelItem(i)->text(0);
        return texte;
    }
    static void CompleteazaNumele(QDialog* d, const QString& nume)
    {
        // The cast assumes that the dialog opened by Adauga or Modifica is a TAdaugaElev holding a
        // text editor for C_NUME. Nothing checks this.
        auto* dialog = static_cast<TAdaugaElev*>(d);
        static_cast<TEditorCampText*>(CompletareDialog::Editor(*dialog, "C_NUME"))->Camp()->setText(nume);
        CompletareDialog::ApasaOk(*dialog);
    }
};

}

TEST_F(ListaEleviTest, NamesEveryGraduateAndFiltersByTheTypedText)
{
    Elev("POPESCU ION", "1000101000009");
    Elev("Ionescu Ana", "2990101123452");
    // A graduate with no DATE rows still gets a row, labelled " /  ()".
    const int fara = AdaugaInregistrare(*dm, "ELEVI");
    Q_UNUSED(fara);
    lista.IncarcaElevi();
    // Each label reads "name / name (CNP)", and rows appear in the order the graduates were added.
    EXPECT_EQ(Vizibile(), (QStringList{"POPESCU ION / POPESCU ION (1000101000009)",
                                       "Ionescu Ana / Ionescu Ana (2990101123452)", " /  ()"}));
    // A blank-only search shows every row. Matching is a case-sensitive substring test on the
    // whole label, so "ion" finds nothing, while the CNP digits "123452" find Ana.
    const struct {
        const char* cautat;
        QStringList vazute;
    } cazuri[] = {
        {"   ", Vizibile()},
        {"ION", {"POPESCU ION / POPESCU ION (1000101000009)"}},
        {"ion", {}},
        {"Ana ", {"Ionescu Ana / Ionescu Ana (2990101123452)"}},
        {"Ana (", {"Ionescu Ana / Ionescu Ana (2990101123452)"}},
        {"ana (", {}},
        {"123452", {"Ionescu Ana / Ionescu Ana (2990101123452)"}},
    };
    for (const auto& caz : cazuri) {
        // Setting the text is enough to refilter the list; no other call is made.
        lista.Cauta->setText(QString::fromUtf8(caz.cautat));
        EXPECT_EQ(Vizibile(), caz.vazute) << caz.cautat;
    }
}

TEST_F(ListaEleviTest, AddModifyAndDeleteThroughTheList)
{
    lista.IncarcaElevi();
    lista.Modifica();
    lista.Sterge();
    lista.ButoaneFormular.front()->click();
    // With nothing selected, Modifica, Sterge and the first form button each show the same
    // warning, so it appears three times.
    EXPECT_EQ(mesaje.aratate, QStringList(3, "Va rog selectati un elev!"));
    EXPECT_EQ(lista.ButoaneFormular.front()->text(), "Certificat Merovat");

    // The queued true answers the question asked because the CNP is left empty.
    mesaje.raspunsuri = {true};  // the CNP is left empty, and the user keeps it so
    RaspundeLaDialog([&] { lista.Adauga(); }, [](QDialog* d) { CompleteazaNumele(d, "NOU"); });
    EXPECT_EQ(Vizibile(), QStringList{"NOU / NOU ()"});

    lista.Cauta->setText("NOU");
    lista.Lista->topLevelItem(0)->setSelected(true);
    mesaje.raspunsuri = {true};
    RaspundeLaDialog([&] { lista.Modifica(); }, [](QDialog* d) { CompleteazaNumele(d, "SCHIMBAT"); });
    // After the rename, the list reloads but keeps the filter "NOU", so the renamed row is hidden
    // until the filter is cleared.
    EXPECT_EQ(Vizibile(), QStringList());
    lista.Cauta->setText("");
    EXPECT_EQ(Vizibile(), QStringList{"SCHIMBAT / SCHIMBAT ()"});

    lista.Cauta->setText("SCH");
    lista.Lista->topLevelItem(0)->setSelected(true);
    // Answering no keeps the graduate, so one ELEVI row remains.
    mesaje.raspunsuri = {false};
    lista.Sterge();
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from ELEVI"), 1);
    lista.Lista->topLevelItem(0)->setSelected(true);
    mesaje.raspunsuri = {true};
    lista.Sterge();
    EXPECT_EQ(mesaje.aratate.last(), "Doriti sa stergeti elevul: ");
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from ELEVI"), 0);
    // Confirmed deletion removes the ELEVI row and all of its DATE rows, and the search text is
    // kept.
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from \"DATE\""), 0);
    EXPECT_EQ(Vizibile(), QStringList());
    EXPECT_EQ(lista.Cauta->text(), "SCH");
}

TEST_F(ListaEleviTest, ManySelectedWithTheFilterAreCountedGivenInListOrderAndTheCurrentLineStaysTheOneActedOn)
{
    const int ion = Elev("POPESCU ION", "1000101000009");
    Elev("Ionescu Ana", "2990101123452");
    const int dan = Elev("POPESCU DAN", "1000101000017");
    lista.IncarcaElevi();
    lista.Cauta->setText("POPESCU");
    ASSERT_EQ(lista.Lista->topLevelItemCount(), 2);
    // The counter reads "selected din visible" and counts only the rows that the filter shows.
    EXPECT_EQ(lista.Selectie->text(), "0 din 2 elevi selectati");

    // Ctrl+A, then the current line moved to the last one with Ctrl held.
    lista.Lista->selectAll();
    // NoUpdate moves the current line without changing the selection, as a Ctrl-click does.
    lista.Lista->setCurrentItem(lista.Lista->topLevelItem(1), 0, QItemSelectionModel::NoUpdate);
    EXPECT_EQ(lista.Selectie->text(), "2 din 2 elevi selectati");
    // Selectati returns id and label pairs in list order, while the form button acts on the
    // current line, which here is Dan.
    const std::vector<TElevLot> selectati = lista.Selectati();
    ASSERT_EQ(selectati.size(), 2u);
    EXPECT_EQ(selectati[0].id, ion);
    EXPECT_EQ(selectati[1].id, dan);
    EXPECT_EQ(selectati[1].nume, "POPESCU DAN / POPESCU DAN (1000101000017)");
    EXPECT_EQ(lista.ButoaneFormular.front()->ElevSelectat(), dan);

    // Rows hidden by the new filter drop out of both the counter and Selectati, even though they
    // were selected.
    lista.Cauta->setText("Ana");
    EXPECT_EQ(lista.Selectie->text(), "0 din 1 elevi selectati");
    EXPECT_TRUE(lista.Selectati().empty());
}
