/*
 * Tests the dialog for global settings, which reads and writes the "2006/Global" group of the
 * user's native settings for Kelmar/Vardex. Every test first points user-scope settings at its own
 * temporary folder. Where needed it seeds stored values with Scrie, then builds the dialog and
 * uses Stocate to read back what opening, Ok or Renunt left on disk. Further tests paint the items
 * of the mode lists into an image to check the samples they draw, and fire the blink timer by
 * hand.
 */
#include "support/MesajeTest.h"
#include "valuerules/EditorConfigGlobal.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

namespace {

using TValori = std::map<QString, QString>;

const QString Grup = QStringLiteral("2006/Global");

class EditorConfigGlobal : public ::testing::Test {
protected:
    QTemporaryDir dosar;
    TMesajeTest mesaje;

    // Settings in a folder of this test's own; the other tests get the usual folder back.
    void SetUp() override { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dosar.path()); }
    void TearDown() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    // Returns every key of the group with its value as text, or an empty map when the group holds
    // none.
    static TValori Stocate()
    {
        QSettings setari(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelmar"), QStringLiteral("Vardex"));
        setari.beginGroup(Grup);
        TValori valori;
        for (const QString& cheie : setari.childKeys())
            valori[cheie] = setari.value(cheie).toString();
        return valori;
    }
    // The QSettings is destroyed on return, which writes the values out before the dialog under
    // test opens and reads them.
    static void Scrie(const TValori& valori)
    {
        QSettings setari(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelmar"), QStringLiteral("Vardex"));
        setari.beginGroup(Grup);
        for (const auto& [cheie, valoare] : valori)
            setari.setValue(cheie, valoare);
    }
};

TEST_F(EditorConfigGlobal, OpensOnTheDefaultsAndStoresTheDefaultModesAtOnce)
{
    TEditorConfigGlobal dialog;
    EXPECT_EQ(dialog.windowTitle(), "Editor informatii globale");
    EXPECT_EQ(dialog.size(), QSize(588, 347));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog.Pagini->count(), 2);
    EXPECT_FALSE(dialog.Pagini->isTabVisible(0));
    EXPECT_EQ(dialog.Pagini->currentIndex(), 1);
    EXPECT_EQ(dialog.Pagini->tabText(1), "Mod tiparire note");

    EXPECT_EQ(dialog.SufixFete->currentText(), "dra");
    EXPECT_EQ(dialog.SufixBaieti->currentText(), "domnul");
    EXPECT_EQ(dialog.NotaDiploma->currentText(), "NOTA/LITERE");
    EXPECT_EQ(dialog.MedieDiploma->currentText(), "NOTA/LITERE");
    EXPECT_EQ(dialog.NotaCotor->currentText(), "NOTA(PROCENT)");
    EXPECT_EQ(dialog.MedieCotor->currentText(), "NOTA(PROCENT)");
    EXPECT_TRUE(dialog.LitereMari->isChecked());

    // Opening alone stores the defaults of the four modes. The suffixes and the case choice are
    // stored empty, although the controls show dra, domnul and upper case.
    const TValori asteptate{{"MedieCotor", "NOTA(PROCENT)"}, {"MedieDiploma", "NOTA/LITERE"}, {"NotaCotor", "NOTA(PROCENT)"},
                            {"NotaDiploma", "NOTA/LITERE"},  {"ScriuCuLitereMari", ""},      {"SufixBaieti", ""},
                            {"SufixFete", ""}};
    EXPECT_EQ(Stocate(), asteptate);
}

TEST_F(EditorConfigGlobal, OpensOnTheStoredChoicesMatchingModesWhateverTheirCase)
{
    Scrie({{"SufixFete", "doamna"}, {"SufixBaieti", "d-l"}, {"NotaDiploma", "nota"}, {"MedieDiploma", "NOTA/PROCENT"},
           {"NotaCotor", "NOTA LITERE"}, {"MedieCotor", "Nota/Litere"}, {"ScriuCuLitereMari", "0"}});
    TEditorConfigGlobal dialog;
    EXPECT_EQ(dialog.SufixFete->currentText(), "doamna");
    EXPECT_EQ(dialog.SufixBaieti->currentText(), "d-l");
    // Stored modes match their items ignoring case, so nota selects NOTA and Nota/Litere selects
    // NOTA/LITERE.
    EXPECT_EQ(dialog.NotaDiploma->currentText(), "NOTA");
    EXPECT_EQ(dialog.MedieDiploma->currentText(), "NOTA/PROCENT");
    // NOTA LITERE matches no item, so the list shows no selection and the stored text is left as
    // it was.
    EXPECT_EQ(dialog.NotaCotor->currentIndex(), -1);
    EXPECT_EQ(dialog.MedieCotor->currentText(), "NOTA/LITERE");
    EXPECT_TRUE(dialog.LitereMici->isChecked());
    EXPECT_EQ(Stocate().at("NotaCotor"), "NOTA LITERE");
}

TEST_F(EditorConfigGlobal, ShowsUpperCaseForEveryStoredCaseButZero)
{
    // Only the text 0 chooses lower case; empty, 1 or any other text shows upper case.
    const std::pair<QString, bool> cazuri[] = {{"", true}, {"1", true}, {"x", true}, {"0", false}};
    for (const auto& [stocat, mari] : cazuri) {
        Scrie({{"ScriuCuLitereMari", stocat}});
        TEditorConfigGlobal dialog;
        EXPECT_EQ(dialog.LitereMari->isChecked(), mari) << stocat.toStdString();
        EXPECT_EQ(dialog.LitereMici->isChecked(), !mari) << stocat.toStdString();
    }
}

TEST_F(EditorConfigGlobal, OkStoresEveryChoice)
{
    // altceva matches no mode, so NotaCotor opens without a selection.
    Scrie({{"NotaCotor", "altceva"}});
    TEditorConfigGlobal dialog;
    dialog.SufixFete->setCurrentText(QStringLiteral("d-ra \u0219"));
    dialog.SufixBaieti->setCurrentIndex(1);
    dialog.NotaDiploma->setCurrentIndex(0);
    dialog.MedieDiploma->setCurrentIndex(2);
    dialog.MedieCotor->setCurrentIndex(3);
    dialog.LitereMici->setChecked(true);
    dialog.Ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(mesaje.aratate.isEmpty());
    // A list left without a selection stores the empty text.
    const TValori asteptate{{"MedieCotor", "NOTA/LITERE"}, {"MedieDiploma", "NOTA/PROCENT"}, {"NotaCotor", ""},
                            {"NotaDiploma", "NOTA"},       {"ScriuCuLitereMari", "0"},       {"SufixBaieti", "dl"},
                            {"SufixFete", QStringLiteral("d-ra \u0219")}};
    EXPECT_EQ(Stocate(), asteptate);

    // Reopening with NotaCotor stored empty treats it as missing: the default is selected and
    // stored at once, and the case choice is written as 1.
    TEditorConfigGlobal redeschis;
    redeschis.LitereMari->setChecked(true);
    redeschis.Ok->click();
    EXPECT_EQ(Stocate().at("ScriuCuLitereMari"), "1");
    EXPECT_EQ(Stocate().at("NotaCotor"), "NOTA(PROCENT)");
}

TEST_F(EditorConfigGlobal, RenuntStoresNothingMore)
{
    TEditorConfigGlobal dialog;
    const TValori laDeschidere = Stocate();
    dialog.SufixFete->setCurrentText("doamna");
    dialog.NotaDiploma->setCurrentIndex(0);
    dialog.LitereMici->setChecked(true);
    dialog.Renunt->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Renunt writes nothing, so what opening stored is all there is.
    EXPECT_EQ(Stocate(), laDeschidere);
}

TEST_F(EditorConfigGlobal, OkThatCannotStoreSaysSoAndKeepsTheDialogOpen)
{
    TEditorConfigGlobal dialog;
    // open() shows the dialog without blocking, so the test can break the settings folder and
    // press Ok while it is visible.
    dialog.open();
    ASSERT_TRUE(QDir(dosar.path()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(dosar.path() + "/Kelmar/Vardex.conf"));  // a folder where the file should be
    dialog.Ok->click();
    // The failed write is reported and the dialog is not closed; reject ends it.
    EXPECT_EQ(mesaje.aratate, QStringList{"Setarile globale nu au putut fi salvate!"});
    EXPECT_TRUE(dialog.isVisible());
    dialog.reject();
}

// Where the ink of one painted list item lies.
struct TCerneala {
    int sus = -1, jos = -1, stanga = -1, dreapta = -1;
};

TEST_F(EditorConfigGlobal, ModeListsDrawASampleOfEachMode)
{
    TEditorConfigGlobal dialog;
    struct TCaz {
        int primaLinie;
        bool douaLinii;
    };
    // The cases are indexed by row. Rows 0 and 1 draw one line starting about 8 pixels down, and
    // rows 2 and 3 draw two lines starting near the top.
    const TCaz cazuri[] = {{8, false}, {8, false}, {1, true}, {1, true}};
    for (QComboBox* lista : {dialog.NotaDiploma, dialog.MedieDiploma, dialog.NotaCotor, dialog.MedieCotor}) {
        QAbstractItemView* vedere = lista->view();
        for (int rand = 0; rand < lista->count(); ++rand) {
            SCOPED_TRACE(lista->itemText(rand).toStdString());
            const QModelIndex index = lista->model()->index(rand, 0);
            QStyleOptionViewItem optiuni;
            optiuni.initFrom(vedere);
            optiuni.rect = QRect(0, 0, 161, 32);
            // Every item asks for the full 32-pixel height of the test rectangle.
            EXPECT_EQ(lista->itemDelegate()->sizeHint(optiuni, index).height(), 32);

            for (const bool ales : {false, true}) {
                optiuni.state = ales ? optiuni.state | QStyle::State_Selected : optiuni.state & ~QStyle::State_Selected;
                QImage imagine(161, 32, QImage::Format_RGB32);
                // Magenta marks pixels the delegate leaves unpainted, so a missing background
                // fails the corner check.
                imagine.fill(Qt::magenta);
                QPainter pictor(&imagine);
                lista->itemDelegate()->paint(&pictor, optiuni, index);
                pictor.end();

                const QColor fond = optiuni.palette.color(ales ? QPalette::Highlight : QPalette::Base);
                EXPECT_EQ(imagine.pixelColor(0, 0), fond);
                TCerneala cerneala;
                for (int y = 0; y < 32; ++y) {
                    for (int x = 0; x < 161; ++x) {
                        if (imagine.pixelColor(x, y) == fond)
                            continue;
                        // Rows are scanned from the top, so sus is set once at the first inked row
                        // and jos ends at the last one.
                        cerneala.sus = cerneala.sus < 0 ? y : cerneala.sus;
                        cerneala.jos = y;
                        cerneala.stanga = cerneala.stanga < 0 ? x : std::min(cerneala.stanga, x);
                        cerneala.dreapta = std::max(cerneala.dreapta, x);
                    }
                }
                const TCaz& caz = cazuri[rand];
                EXPECT_GE(cerneala.sus, caz.primaLinie);
                EXPECT_LE(cerneala.sus, caz.primaLinie + 4);
                // More than 18 pixels between the top and bottom ink means two lines of text.
                EXPECT_EQ(cerneala.jos - cerneala.sus > 18, caz.douaLinii) << cerneala.sus << "-" << cerneala.jos;
                // The ink's left edge is compared with the space to the right of it, 160 being the
                // last column, within 2 pixels.
                EXPECT_NEAR(cerneala.stanga, 160 - cerneala.dreapta, 2);  // centred
            }
        }
    }
}

TEST_F(EditorConfigGlobal, TheNoteBlinksRed)
{
    TEditorConfigGlobal dialog;
    const auto culoare = [&] { return dialog.Nota->palette().color(QPalette::WindowText); };
    // The timer runs from construction, and the note starts red.
    EXPECT_TRUE(dialog.Clipire->isActive());
    EXPECT_EQ(culoare(), QColor(Qt::red));
    // Emitting timeout by hand switches the colour away from red and back, one step per call,
    // without waiting for the timer.
    QMetaObject::invokeMethod(dialog.Clipire, "timeout");
    EXPECT_NE(culoare(), QColor(Qt::red));
    QMetaObject::invokeMethod(dialog.Clipire, "timeout");
    EXPECT_EQ(culoare(), QColor(Qt::red));
}

}
