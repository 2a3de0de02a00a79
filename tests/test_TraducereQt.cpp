// Every window the program opens, walked for the texts a user can meet there:
// none may be one of the English words Qt would show without our translator.
#include "app/DespreAplicatie.h"
#include "app/ErrCodePage.h"
#include "app/MerovatMain.h"
#include "app/MesajeQt.h"
#include "app/SplashForm.h"
#include "app/TraducereQt.h"
#include "editors/AdaugaElev.h"
#include "editors/ListaGenerica.h"
#include "editors/ModificaLinieProfil.h"
#include "import/ExcelSelectieColoana.h"
#include "import/ImportExcelExpert.h"
#include "printing/EditorTextFormular.h"
#include "printing/InsertPaperForm.h"
#include "printing/PrintMerovat.h"
#include "printing/ServiciiImprimanta.h"
#include "support/BazaTest.h"
#include "support/MesajeTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Appends the text and the tooltip of each action, then descends into the action's submenu, if it
// has one, so items nested at any depth are collected too. Empty strings are appended as they are;
// TexteleFerestrei removes them at the end.
void TexteActiuni(const QList<QAction*>& actiuni, QStringList& texte)
{
    for (QAction* actiune : actiuni) {
        texte << actiune->text() << actiune->toolTip();
        if (actiune->menu())
            TexteActiuni(actiune->menu()->actions(), texte);
    }
}

// The context menu a right click opens on a text box, if the widget is one.
std::unique_ptr<QMenu> MeniuContextual(QWidget* w)
{
    // QLineEdit, QPlainTextEdit and QTextEdit each build their own standard menu, so each is tried
    // in turn. The caller owns the menu that createStandardContextMenu returns, and the unique_ptr
    // deletes it once its actions have been read.
    if (auto* linie = qobject_cast<QLineEdit*>(w))
        return std::unique_ptr<QMenu>(linie->createStandardContextMenu());
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        return std::unique_ptr<QMenu>(text->createStandardContextMenu());
    if (auto* text = qobject_cast<QTextEdit*>(w))
        return std::unique_ptr<QMenu>(text->createStandardContextMenu());
    return nullptr;
}

// Every text of a window: its title, the texts and tooltips of its widgets
// (pages not shown yet included), list headers, combo box items, menus and the
// context menus of its text boxes.
QStringList TexteleFerestrei(QWidget* fereastra)
{
    // findChildren returns only descendants, so the window itself is prepended to have its own
    // tooltip and actions checked as well. The title is already first in the list.
    QStringList texte{fereastra->windowTitle()};
    QList<QWidget*> widgeturi = fereastra->findChildren<QWidget*>();
    widgeturi.prepend(fereastra);
    for (QWidget* w : widgeturi) {
        texte << w->toolTip();
        TexteActiuni(w->actions(), texte);
        if (auto* buton = qobject_cast<QAbstractButton*>(w))
            texte << buton->text();
        if (auto* eticheta = qobject_cast<QLabel*>(w))
            texte << eticheta->text();
        if (auto* grup = qobject_cast<QGroupBox*>(w))
            texte << grup->title();
        if (auto* taburi = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < taburi->count(); ++i)
                texte << taburi->tabText(i) << taburi->tabToolTip(i);
        }
        // A header view with no model is skipped, since headerData is called on the model. The
        // view's orientation picks row or column headers.
        if (auto* antet = qobject_cast<QHeaderView*>(w); antet && antet->model()) {
            for (int i = 0; i < antet->count(); ++i)
                texte << antet->model()->headerData(i, antet->orientation()).toString();
        }
        if (auto* lista = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < lista->count(); ++i)
                texte << lista->itemText(i);
        }
        if (auto* meniu = qobject_cast<QMenu*>(w))
            texte << meniu->title();
        // A context menu is built for each text box and deleted at the end of this statement, so
        // each context menu exists only while its actions are read.
        if (const std::unique_ptr<QMenu> meniu = MeniuContextual(w))
            TexteActiuni(meniu->actions(), texte);
    }
    // Most widgets have no tooltip and many have no text. Dropping the empty strings leaves only
    // texts a user can see, and it keeps the failure output of the test short.
    texte.removeAll(QString());
    return texte;
}

// Closes a modal window as the user would without choosing anything.
void Inchide(QWidget* fereastra)
{
    // A message box is closed by clicking its default button, or its first button when it has no
    // default one. Clicking the button ends the box's modal loop. Any other dialog is rejected, as
    // Escape would do, and a plain widget is closed.
    if (auto* caseta = qobject_cast<QMessageBox*>(fereastra)) {
        QAbstractButton* buton = caseta->defaultButton() ? caseta->defaultButton() : caseta->buttons().constFirst();
        buton->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(fereastra)) {
        dialog->reject();
    } else {
        fereastra->close();
    }
}

// The texts of the modal window that deschide opens; the window is then closed.
QStringList TexteleFerestreiModale(const std::function<void()>& deschide)
{
    QStringList texte;
    // With a delay of zero the timer fires on the next pass of an event loop. When deschide opens
    // a modal window, that pass happens inside the window's own loop, so activeModalWidget is that
    // window. Closing it lets deschide return. Capturing texte by reference holds because this
    // function returns only after deschide and processEvents are done.
    QTimer::singleShot(0, [&texte] {
        QWidget* fereastra = QApplication::activeModalWidget();
        if (!fereastra) {
            ADD_FAILURE() << "no modal window opened";
            return;
        }
        texte = TexteleFerestrei(fereastra);
        Inchide(fereastra);
    });
    deschide();
    // When deschide opened no modal window, the timer has not fired yet. Processing events here
    // runs it, so the "no modal window opened" failure lands on this window's trace and not on the
    // next one, and an empty list is returned.
    QCoreApplication::processEvents();
    return texte;
}

// Showing the window and processing the pending events lets whatever the window sets up when
// shown, or through queued events, run before its texts are read.
QStringList TexteleFerestreiAratate(QWidget& fereastra)
{
    fereastra.show();
    QCoreApplication::processEvents();
    return TexteleFerestrei(&fereastra);
}

// The texts of a new window of class T, shown.
template <class T>
QStringList TexteleUneiFerestreNoi()
{
    // T must be default-constructible. The window lives only for this call and is destroyed once
    // its texts are read.
    T fereastra;
    return TexteleFerestreiAratate(fereastra);
}

// The English texts Qt shows on its own buttons, menus, file dialogs and message
// boxes, as whole words.
const QRegularExpression CuvinteEngleze(QStringLiteral(
    "\\b(Yes|No|Cancel|Back|Next|Finish|Undo|Redo|Cut|Copy|Paste|Delete|Select|All|Open|Save|Look in|"
    "File name|Files|Directory|Directories|Folder|Name|Size|Type|Date Modified|Close|Apply|Help|Forward|Parent|"
    "Create|New|View|Details?|Rename|Remove|Show|Hide|Computer|Scroll|Recent|Places|Sidebar|Drive|Unknown|"
    "Discard|Retry|Ignore|Abort|Reset|Restore|Defaults|Go|Left|Right|Top|Bottom|Page|Link)\\b"));

// Each text is copied by the loop, so removing '&' leaves the input unchanged. Dropping the
// mnemonic markers lets "&Yes" or "Can&cel" match as "Yes" and "Cancel". The match is
// case-sensitive and needs whole words, so "Selectie" and "Salvati" pass. The result lists the
// offending texts, and an empty list means that none were found.
QStringList Engleza(const QStringList& texte)
{
    QStringList gasite;
    for (QString text : texte) {
        text.remove(QLatin1Char('&'));
        if (text.contains(CuvinteEngleze))
            gasite << text;
    }
    return gasite;
}

// The translator is a member and is installed before each test. It is removed after the test, so
// it does not stay in the application for the tests that follow.
class TraducereQtTest : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&traducere); }
    void TearDown() override { QCoreApplication::removeTranslator(&traducere); }

    TTraducereQt traducere;
    TDosarTest dosar;
    // Members are initialised in the order they are declared, so dosar exists before Pornit is
    // called on it.
    std::unique_ptr<TDm> dm = dosar.Pornit();
    TMesajeTest mesaje;
};

TEST_F(TraducereQtTest, EveryWindowOfTheProgramSpeaksRomanian)
{
    TMerovatMain principala(*dm);
    TMesajeQt casete;
    struct TFereastra {
        const char* nume;
        QString textAsteptat;  // proves the window walked is the one meant
        std::function<QStringList()> texte;
    };
    // Windows reached through the main window's handlers, the message boxes and the import's file
    // dialog are read while modal, through TexteleFerestreiModale. The others are built here and
    // shown. For the confirmation box the expected text keeps its '&', because only Engleza strips
    // markers.
    const std::vector<TFereastra> ferestre = {
        {"main window, its menus and the student list", "Import din Excel",
         [&] { return TexteleFerestreiAratate(principala); }},
        {"profile configuration", "Configurare Diploma",
         [&] { return TexteleFerestreiModale([&] { principala.Configurarediploma1Click(); }); }},
        {"profile line", "Modifica linie profil",
         [&] {
             TModificaLinieProfil dialog(*dm);
             return TexteleFerestreiAratate(dialog);
         }},
        {"school list", "Configurare scoala",
         [&] { return TexteleFerestreiModale([&] { principala.Configurarescoala1Click(); }); }},
        {"school record", "Editeaza",
         [&] {
             // The generic list is pointed at the SCOALA table and reloaded before Adauga, so the
             // record editor it opens belongs to a school.
             TListaGenerica lista(*dm);
             lista.Tabel = QStringLiteral("SCOALA");
             lista.Reincarca();
             return TexteleFerestreiModale([&] { lista.Adauga(); });
         }},
        {"graduate record", "Adauga elev",
         [&] {
             TAdaugaElev dialog(*dm);
             // ElevNou runs before the dialog is shown, so the texts read are the ones of the
             // state it sets up.
             dialog.ElevNou();
             return TexteleFerestreiAratate(dialog);
         }},
        {"grade format", "Editor informatii globale",
         [&] { return TexteleFerestreiModale([&] { principala.Formatnote1Click(); }); }},
        {"calibration wizard", "Formular pentru pregatirea imprimantei",
         [&] { return TexteleFerestreiModale([&] { principala.Configurareimprimanta3Click(); }); }},
        {"import wizard", "Import de date din Excel",
         [&] { return TexteleFerestreiModale([&] { principala.ImportdinExcel2Click(); }); }},
        {"column choice", "Selectie coloana EXCEL", TexteleUneiFerestreNoi<TExcelSelectieColoana>},
        {"file dialog of the import", "Cauta in:",
         [&] {
             // The wizard is shown so that its file dialog opens above it. The search button is
             // found by its exact text. If it is not found, an empty list is returned, and the
             // "Cauta in:" check then fails without a null dereference.
             TImportExcelExpert wizard(*dm);
             wizard.show();
             QPushButton* cauta = nullptr;
             for (QPushButton* buton : wizard.findChildren<QPushButton*>()) {
                 if (buton->text() == QLatin1String("Cauta ..."))
                     cauta = buton;
             }
             return cauta ? TexteleFerestreiModale([cauta] { cauta->click(); }) : QStringList();
         }},
        {"file dialog of a PDF page", "Salvati pagina in fisierul PDF",
         [&] { return TexteleFerestreiModale([] { AlegeFisierPdf(ServiciiImprimanta(), nullptr, "pagina.pdf"); }); }},
        {"preview", "Vizualizare inaintea imprimarii", TexteleUneiFerestreNoi<TPrintMerovat>},
        {"text area customisation", "Informatii camp", TexteleUneiFerestreNoi<TEditorTextFormular>},
        {"insert paper", "Introduceti diploma in imprimanta", TexteleUneiFerestreNoi<TInsertPaperForm>},
        {"code-page warning", "Eroare de limba implicita", TexteleUneiFerestreNoi<TErrCodePage>},
        {"splash", "Comun - ",
         [&] {
             TSplashForm splash(QStringLiteral("Comun"));
             return TexteleFerestreiAratate(splash);
         }},
        {"about", "Jurnalul de mesaje",
         [&] { return TexteleFerestreiModale([&] { principala.Despreaplicatie1Click(); }); }},
        {"information box", "OK", [&] { return TexteleFerestreiModale([&] { casete.Informare("Salvat."); }); }},
        {"warning box", "OK", [&] { return TexteleFerestreiModale([&] { casete.Avertizare("Atentie."); }); }},
        {"error box", "OK", [&] { return TexteleFerestreiModale([&] { casete.Eroare("Nu s-a putut."); }); }},
        {"confirmation box", "&Nu", [&] { return TexteleFerestreiModale([&] { casete.Confirmare("Sigur?"); }); }},
    };
    // Each lambda runs once. SCOPED_TRACE tags every failure with the window's name. When the
    // expected text is missing, all texts are printed, joined by " | ", so it is plain which
    // window was actually walked.
    for (const TFereastra& fereastra : ferestre) {
        SCOPED_TRACE(fereastra.nume);
        const QStringList texte = fereastra.texte();
        EXPECT_TRUE(texte.join(QLatin1Char('\n')).contains(fereastra.textAsteptat)) << texte.join(" | ").toStdString();
        EXPECT_EQ(Engleza(texte), QStringList());
    }
    // Over all the windows, nothing at all may reach the test message sink.
    EXPECT_EQ(mesaje.aratate, QStringList());
}

}
