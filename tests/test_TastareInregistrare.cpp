// Typing into the record dialogs as a secretary does: key by key, with Tab
// between the fields, through the window system's path.
#include "editors/AdaugaElev.h"
#include "editors/AlegereScoala.h"
#include "editors/EditorCampText.h"
#include "editors/EditorGenericComplex.h"
#include "editors/Editeaza.h"
#include "printing/FormularDePrintat.h"
#include "printing/ListaParticularizareTextArea.h"
#include "printing/PrintMerovat.h"
#include "printing/ServiciiDesenQt.h"
#include "printing/ServiciiImprimantaQt.h"
#include "printing/TiparirePagina.h"
#include "printing/UmplereFormular.h"
#include "support/BazaTest.h"
#include "support/CompletareDialog.h"
#include "support/CuvintePdf.h"
#include "support/MesajeTest.h"
#include "support/Tastatura.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace BazaTest;
using CompletareDialog::Editor;
using Tastatura::Apasa;
using Tastatura::Scrie;

namespace {

// Members are built in declaration order, so dosar exists before dm starts it. Each test gets a
// fresh folder, a started database and a recorder of the messages shown.
class TastareTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    TMesajeTest mesaje;

    // Where the cursor is: the field code of its editor, "Scoala", or a button's caption.
    static QString Focalizat()
    {
        // The focus is often an inner widget of an editor, so the walk goes up through the
        // parents. The first ancestor that is an editor, the school picker or a button decides the
        // result.
        QWidget* focus = QApplication::focusWidget();
        for (QWidget* w = focus; w; w = w->parentWidget()) {
            if (auto* editor = qobject_cast<TEditorGeneric*>(w))
                return editor->CodCamp;
            if (qobject_cast<TAlegereScoala*>(w))
                return QStringLiteral("Scoala");
            if (auto* buton = qobject_cast<QPushButton*>(w))
                return buton->text();
        }
        // When nothing matches, the class name of the focused widget is returned, or "(nimic)"
        // when nothing has focus, so that a failed comparison shows where the cursor really is.
        return focus ? QString::fromLatin1(focus->metaObject()->className()) : QStringLiteral("(nimic)");
    }
    // Tabs on until the cursor is in a field (at most once round the dialog).
    static void MergiLa(const QString& camp)
    {
        // At most 20 Tabs are pressed. A field that is never reached fails the assertion instead
        // of looping forever.
        for (int i = 0; i < 20 && Focalizat() != camp; ++i)
            Apasa(Qt::Key_Tab);
        ASSERT_EQ(Focalizat(), camp);
    }
    QString Stocat(const char* camp, const char* tabel = "ELEVI")
    {
        // Reads the newest record of the table through max(ID_...). %2 supplies both the ID_
        // column suffix and the table name, so a record saved just before is the one read.
        return Text(*dm, QStringLiteral("select VALOARE_TEXT as R from \"DATE\" where COD_CAMP = '%1' "
                                        "and ID_%2 = (select max(ID_%2) from %2)").arg(camp, tabel));
    }
    void AltElev(const char* pagina, const char* camp, const QString& text)
    {
        // Saves one value for a separate, new student, so that suggestion lists have stored texts
        // to offer.
        ScrieValoare(*dm, pagina, camp, "ELEVI", AdaugaInregistrare(*dm, "ELEVI"), text);
    }
};

// The editors in the order they appear on screen: from the top, then from the left.
QStringList OrdineaDePeEcran(TDialogInregistrare& dialog)
{
    // Sorts a copy, so the dialog's own list keeps its order. Positions are taken relative to the
    // dialog, because editors sit in different parents.
    TListaEditorGeneric editoare = dialog.Editor->Editoare;
    const auto loc = [&](const TEditorGeneric* e) { return e->mapTo(&dialog, QPoint(0, 0)); };
    // The stable sort keeps the list order for editors at the same point. Example: two editors at
    // y=40 and x=10 and x=200 sort left first, and both come after any editor at y=20.
    std::stable_sort(editoare.begin(), editoare.end(), [&](const TEditorGeneric* a, const TEditorGeneric* b) {
        return loc(a).y() != loc(b).y() ? loc(a).y() < loc(b).y() : loc(a).x() < loc(b).x();
    });
    QStringList coduri;
    for (const TEditorGeneric* e : editoare)
        coduri << e->CodCamp;
    return coduri;
}

}

TEST_F(TastareTest, AWholeGraduateTypedWithTabLandsFieldByFieldAndShiftTabGoesBack)
{
    // tastat is what is typed and stocat what must be stored. The grade typed "9.5" is stored as
    // "9,5", while "8,25" stays as typed.
    const struct {
        const char* camp;
        const char* tastat;
        const char* stocat;
    } elev[] = {
        {"C_ABREVIERE", "dl.", "dl."},
        {"C_NUME", "Popescu Ion", "Popescu Ion"},
        {"C_ARTICOL", "a", "a"},
        {"C_CNP", "1000101000009", "1000101000009"},
        {"D_PROBA_1", "Proba scrisa", "Proba scrisa"},
        {"D_NOTA_1", "9.5", "9,5"},
        {"D_PROBA_2", "Proba orala", "Proba orala"},
        {"D_NOTA_2", "10", "10"},
        {"D_PROBA_3", "Proba practica", "Proba practica"},
        {"D_NOTA_3", "8,25", "8,25"},
        {"D_MEDIA_ABSOLVIRE", "9,25", "9,25"},
    };
    TAdaugaElev dialog(*dm);
    dialog.ElevNou();
    ASSERT_TRUE(Tastatura::Deschide(dialog));
    QStringList ocolul;
    // Each field must receive the cursor in table order, right after the Tab that ended the field
    // before it.
    for (const auto& camp : elev) {
        EXPECT_EQ(Focalizat(), camp.camp);
        Scrie(QString::fromUtf8(camp.tastat));
        Apasa(Qt::Key_Tab);
        ocolul << camp.camp;
    }
    // After the last field, Tab goes to Ok, then Renunt, then the school picker, and then wraps
    // round to the first field.
    ocolul << "Ok" << "Renunt" << "Scoala";
    // The last Tab of this loop leaves the cursor in C_NUME, which the next check expects.
    for (const char* urmatorul : {"Ok", "Renunt", "Scoala", "C_ABREVIERE"}) {
        EXPECT_EQ(Focalizat(), urmatorul);
        Apasa(Qt::Key_Tab);
    }
    // Round once more backwards with Shift+Tab, through every control.
    EXPECT_EQ(Focalizat(), "C_NUME");
    // This first Shift+Tab goes back to C_ABREVIERE. Each Shift+Tab in the loop then must land on
    // the previous control of ocolul, beginning with the wrap to Scoala.
    Apasa(Qt::Key_Tab, Qt::ShiftModifier);
    for (auto it = ocolul.crbegin(); it != ocolul.crend(); ++it) {
        Apasa(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Focalizat(), *it);
    }
    EXPECT_EQ(Focalizat(), "C_ABREVIERE");
    // The Tab order of the 11 fields must match their order on the screen.
    EXPECT_EQ(OrdineaDePeEcran(dialog).join(' '), QStringList(ocolul.mid(0, 11)).join(' '));

    Apasa(Qt::Key_Return);  // the dialog's default button
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // No message at all was shown, so neither the CNP nor any value was questioned on Ok.
    EXPECT_EQ(mesaje.aratate, QStringList());
    for (const auto& camp : elev)
        EXPECT_EQ(Stocat(camp.camp), QString::fromUtf8(camp.stocat)) << camp.camp;
}

TEST_F(TastareTest, TabGoesOnToTheNextPageAndBringsItForward)
{
    // Two text fields of a second form, 'Anexa', give the dialog a second page of editors.
    for (const char* camp : {"X1", "X2"})
        Executa(*dm, QStringLiteral("insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, SIMILAR_CU, "
                                    "ONOREZ_SIMILAR, ETICHETA_EDITOR, TIP_DE_DATE, ASOCIAT_CU, LATIME_SUGERATA, "
                                    "COD_LINIE) values ('Anexa', 'FATA', '%1', '', 'DA', '[Anexa]%1', 'TEXT', "
                                    "'ELEVI', 0, '')").arg(camp));
    TAdaugaElev dialog(*dm);
    dialog.ElevNou();
    ASSERT_TRUE(Tastatura::Deschide(dialog));
    ASSERT_EQ(dialog.Editor->PC->count(), 2);
    MergiLa("D_MEDIA_ABSOLVIRE");
    EXPECT_EQ(dialog.Editor->PC->currentIndex(), 0);
    // In Scrie, "<Tab>" stands for the Tab key. The Tab after the last field of page 0 must open
    // page 1 and put the cursor in X1.
    Scrie("<Tab>unu<Tab>doi");
    EXPECT_EQ(dialog.Editor->PC->currentIndex(), 1);
    EXPECT_EQ(Focalizat(), "X2");
    Scrie("<Tab>");
    EXPECT_EQ(Focalizat(), "Ok");
    // Shift+Tab crosses back to the first page and brings that page forward again.
    for (const char* inapoi : {"X2", "X1", "D_MEDIA_ABSOLVIRE"}) {
        Apasa(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Focalizat(), inapoi);
    }
    EXPECT_EQ(dialog.Editor->PC->currentIndex(), 0);
    EXPECT_EQ(static_cast<TEditorCampText*>(Editor(dialog, "X1"))->TextControl(), "unu");
    EXPECT_EQ(static_cast<TEditorCampText*>(Editor(dialog, "X2"))->TextControl(), "doi");
}

TEST_F(TastareTest, TheSchoolDialogOpensInItsFirstEditorAndTabFollowsTheScreen)
{
    // The generic editor on the SCOALA table: the cursor must start in the first editor on screen.
    TEditeaza dialog(*dm);
    dialog.Tabel = "SCOALA";
    dialog.RandNou();
    ASSERT_TRUE(Tastatura::Deschide(dialog));
    const QStringList ordine = OrdineaDePeEcran(dialog);
    ASSERT_GT(ordine.size(), 10);
    for (const QString& camp : ordine) {
        EXPECT_EQ(Focalizat(), camp);
        // The page scrolls so that the field the cursor is in can be seen.
        EXPECT_FALSE(QApplication::focusWidget()->visibleRegion().isEmpty()) << camp.toStdString();
        // Each field gets its own code in lower case, so the stored values show which editor
        // received which keys.
        Scrie(camp.toLower() + "<Tab>");
    }
    EXPECT_EQ(Focalizat(), "Ok");
    // Space presses the focused Ok button.
    Apasa(Qt::Key_Space);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    for (const QString& camp : ordine)
        EXPECT_EQ(Stocat(camp.toLatin1().constData(), "SCOALA"), camp.toLower());
}

TEST_F(TastareTest, WhatIsTypedIsStoredUnlessASuggestionIsChosen)
{
    // Stored texts for the suggestion lists: two names that begin with "pop" in different case, an
    // article "al", and a test that extends "Proba practica".
    AltElev("FATA", "C_NUME", "POPESCU ION");
    AltElev("FATA", "C_NUME", "Popa Maria");
    AltElev("FATA", "C_ARTICOL", "al");
    AltElev("SPATE", "D_PROBA_1", "Proba practica finala");
    const struct {
        const char* camp;
        const char* taste;  // typed after the cursor has come into the field
        const char* stocat;
    } cazuri[] = {
        {"C_ARTICOL", "a<Tab>", "a"},
        {"C_NUME", "pop<Tab>", "pop"},
        {"C_NUME", "popescu ion<Tab>", "popescu ion"},
        {"D_PROBA_1", "Proba practica<Tab>", "Proba practica"},
        // Moving through the list, Escape and Tab keep what was typed.
        {"C_NUME", "pop<Down><Escape><Tab>", "pop"},
        {"C_NUME", "pop<Down><Down><Tab>", "pop"},
        {"C_NUME", "pop<Down><Backtab>", "pop"},
        // Enter on a suggestion chooses it; the list offers the stored texts in their order.
        {"C_NUME", "pop<Down><Return><Tab>", "POPESCU ION"},
        {"C_NUME", "<Down><Down><Down><Return><Tab>", "Popa Maria"},
        {"C_ARTICOL", "<F4><Down><Return>x<Tab>", "alx"},
        // Enter with nothing chosen closes the list and keeps the text.
        {"C_NUME", "pop<Return><Tab>", "pop"},
    };
    // Each case uses a new dialog and a new student. The student is deleted at the end, so Stocat
    // reads this case's record.
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.taste);
        TAdaugaElev dialog(*dm);
        dialog.ElevNou();
        ASSERT_TRUE(Tastatura::Deschide(dialog));
        MergiLa(caz.camp);
        Scrie(QString::fromUtf8(caz.taste));
        // A visible dialog shows that the Return key was used by the field and its list, and did
        // not accept the dialog.
        EXPECT_TRUE(dialog.isVisible());  // no Enter reached the Ok button
        EXPECT_NE(Focalizat(), caz.camp);
        // The answer is queued before Ok for the question about the empty CNP.
        mesaje.raspunsuri = {true};       // keep the empty CNP
        CompletareDialog::ApasaOk(dialog);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Stocat(caz.camp), QString::fromUtf8(caz.stocat));
        Executa(*dm, "delete from ELEVI where ID_ELEVI = (select max(ID_ELEVI) from ELEVI)");  // its values with it
    }
}

TEST_F(TastareTest, SuggestionsPopUpUnderTheBoxAndAClickChoosesOne)
{
    // Of these three texts, only two contain "proba" in any case, so typing "proba" lists two
    // rows.
    AltElev("SPATE", "D_PROBA_1", "Proba practica");
    AltElev("SPATE", "D_PROBA_1", "Proba orala");
    AltElev("SPATE", "D_PROBA_1", "Lucrare scrisa");
    TAdaugaElev dialog(*dm);
    dialog.ElevNou();
    ASSERT_TRUE(Tastatura::Deschide(dialog));
    MergiLa("D_PROBA_1");
    auto* proba = static_cast<TEditorCampText*>(Editor(dialog, "D_PROBA_1"));
    Scrie("proba");
    QAbstractItemView* lista = proba->Camp()->Lista()->popup();
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->model()->rowCount(), 2);
    // The top of the list must be below the middle of the box it belongs to.
    EXPECT_GT(lista->mapToGlobal(QPoint(0, 0)).y(), proba->Camp()->mapToGlobal(proba->Camp()->rect().center()).y());
    // Typing alone does not complete the text from a suggestion.
    EXPECT_EQ(proba->TextControl(), "proba");
    const QModelIndex orala = lista->model()->index(0, 0);
    ASSERT_EQ(orala.data().toString(), "Proba orala");
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(orala).center());
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(proba->TextControl(), "Proba orala");
    EXPECT_EQ(Focalizat(), "D_PROBA_1");
}

TEST_F(TastareTest, RomanianLettersTypedAreStoredAndPrintedExactly)
{
    // Comma-below and cedilla letters are different letters; each must come back as typed.
    const QString nume = QString::fromUtf8("\u0218tef\u0103nescu \u021a\u00e2r\u0103 \u00ceonu\u021b Mu\u0219at");
    // Both strings mix letters with a comma below and with a cedilla, so a swap of one for the
    // other fails the checks on the stored text and on the printed words.
    const QString proba = QString::fromUtf8("\u015ecoal\u0103 \u0163es\u0103torie: \u015fap\u0103, \u0162igl\u0103");
    TAdaugaElev dialog(*dm);
    dialog.ElevNou();
    ASSERT_TRUE(Tastatura::Deschide(dialog));
    MergiLa("C_NUME");
    Scrie(nume + "<Tab>");
    MergiLa("C_CNP");
    Scrie("1000101000009");
    MergiLa("D_PROBA_1");
    Scrie(proba + "<Tab>");
    CompletareDialog::ApasaOk(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stocat("C_NUME"), nume);
    EXPECT_EQ(Stocat("D_PROBA_1"), proba);

    // Each page printed to a PDF and read back by poppler.
    QTemporaryDir iesire;
    // Points the customisation file into the temporary folder, so the printing code reads and
    // writes it there.
    FolosesteFisierulParticularizari(iesire.filePath("licenta.lic"));
    TPrintMerovat fereastra;
    // Fills both printed pages from the student just saved, the one with the highest ID.
    UmpleFormular(*dm, &fereastra, Intreg(*dm, "select max(ID_ELEVI) as R from ELEVI"));
    const auto cuvinte = [&](const TFormularDePrintat& pagina, const QString& fisier) {
        TServiciiImprimantaQt imprimanta;
        // Selects the last entry of the printer list, then sends the output to a PDF file in the
        // temporary folder.
        imprimanta.SeteazaCurenta(static_cast<int>(imprimanta.Imprimante().size()) - 1);
        const QString cale = iesire.filePath(fisier);
        imprimanta.SeteazaFisierPdf(cale);
        imprimanta.PregatesteImprimanta(false);
        const TMasuriDispozitiv masuri = imprimanta.MasuriDispozitiv();
        imprimanta.Tipareste("Diacritice", [&](QPainter& p) {
            TServiciiDesenQt servicii(p);
            TiparestePagina(pagina, servicii, masuri, false, 0, 0);
        });
        QStringList texte;
        // The words are read back from the PDF. Each word of the typed text must appear whole, so
        // one changed letter fails the test.
        for (const TCuvantPdf& c : CuvintePdf(cale))
            texte << c.text;
        return texte;
    };
    const QStringList fata = cuvinte(*fereastra.FormularDePrintat1, "fata.pdf");
    for (const QString& cuvant : nume.split(' '))
        EXPECT_TRUE(fata.contains(cuvant)) << cuvant.toStdString() << " not among " << fata.join(' ').toStdString();
    const QStringList verso = cuvinte(*fereastra.FormularDePrintat2, "verso.pdf");
    for (const QString& cuvant : proba.split(' '))
        EXPECT_TRUE(verso.contains(cuvant)) << cuvant.toStdString() << " not among " << verso.join(' ').toStdString();
}
