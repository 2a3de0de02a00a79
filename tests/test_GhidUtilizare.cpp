// The user's guide as the program ships it: every link and picture resolves,
// every picture is remade from the program's windows and shows something, the
// guide window finds and navigates its pages, and F1 opens it at the page of
// the window in front.
#include "app/AjutorF1.h"
#include "app/DespreAplicatie.h"
#include "app/GhidUtilizare.h"
#include "app/MerovatMain.h"
#include "editors/AdaugaElev.h"
#include "import/ImportExcelExpert.h"
#include "printing/PrintWiz.h"
#include "support/BazaTest.h"
#include "support/ProgramFaraEcran.h"
#include "support/SetariIzolate.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <functional>

namespace {

// The guide folder as the build names it, with a trailing slash so every path below is made by
// plain addition, as in dosarGhid + "copii.html".
const QString dosarGhid = QStringLiteral(MEROVAT_GHID_DIR "/");

// Reads the whole file as UTF-8 text. A file that will not open records a non-fatal failure naming
// the path, and the calling test goes on with the empty text, so it can still report further
// problems.
QString Citeste(const QString& cale)
{
    QFile fisier(cale);
    EXPECT_TRUE(fisier.open(QIODevice::ReadOnly)) << cale.toStdString();
    return QString::fromUtf8(fisier.readAll());
}

// Lists only the .html files directly in the guide folder. Pictures under imagini/ are reached
// through the pages' src links, not through this listing.
QStringList PaginiHtml() { return QDir(dosarGhid).entryList({QStringLiteral("*.html")}, QDir::Files); }

// The targets of href and src attributes in a page.
QStringList Legaturi(const QString& html, const QString& atribut)
{
    // Matches only double-quoted values: for src="imagini/a.png" the capture is imagini/a.png.
    // Every match in the page is kept, repeats included.
    const QRegularExpression forma(atribut + QStringLiteral("=\"([^\"]+)\""));
    QStringList tinte;
    for (const QRegularExpressionMatch& m : forma.globalMatch(html))
        tinte << m.captured(1);
    return tinte;
}

// Whether a page has the anchor: an id or a name, as the guide window finds them.
bool AreAncora(const QString& html, const QString& ancora)
{
    // This is a plain text search, so the anchor counts wherever the attribute text appears in the
    // page.
    return html.contains(QStringLiteral("id=\"%1\"").arg(ancora)) || html.contains(QStringLiteral("name=\"%1\"").arg(ancora));
}

// "pagina.html#ancora": the file exists in the guide and has the anchor.
::testing::AssertionResult Rezolvata(const QString& tinta)
{
    // Splits at the first '#': "copii.html#unde" gives the file copii.html and the anchor unde. A
    // target without '#' only needs its file to exist.
    const qsizetype diez = tinta.indexOf(QLatin1Char('#'));
    const QString fisier = diez < 0 ? tinta : tinta.left(diez);
    if (!QFileInfo::exists(dosarGhid + fisier))
        return ::testing::AssertionFailure() << "missing " << fisier.toStdString();
    // The anchor is looked for only once the file is known to exist. The whole page is read again
    // for each anchored link.
    if (diez >= 0 && !AreAncora(Citeste(dosarGhid + fisier), tinta.mid(diez + 1)))
        return ::testing::AssertionFailure() << "no anchor " << tinta.toStdString();
    return ::testing::AssertionSuccess();
}

// The pictures the guide's pages show, each once.
QStringList PozeleGhidului()
{
    QStringList poze;
    for (const QString& pagina : PaginiHtml()) {
        for (const QString& poza : Legaturi(Citeste(dosarGhid + pagina), QStringLiteral("src"))) {
            // Keeps the first-seen order and drops repeats, so a picture used by several pages is
            // checked once.
            if (!poze.contains(poza))
                poze << poza;
        }
    }
    return poze;
}

// How many colours the picture has inside its frame (below the window's title bar).
int CuloriInterioare(const QImage& poza)
{
    QSet<QRgb> culori;
    // Scans from row 27 to the row before the last and skips the one-pixel border on the left,
    // right and bottom. It stops as soon as a second colour is seen, so the result is 0, 1 or 2. A
    // picture 28 pixels high or less has no rows to scan and gives 0.
    for (int y = 27; y < poza.height() - 1 && culori.size() < 2; ++y) {
        for (int x = 1; x < poza.width() - 1 && culori.size() < 2; ++x)
            culori.insert(poza.pixel(x, y));
    }
    return int(culori.size());
}

}

TEST(Ghid, EveryLinkAndPictureOfTheGuideResolvesAndEveryPageIsInItsContents)
{
    // The window is built only to read its contents list, through Pagini(), so it can be checked
    // against the files actually in the folder.
    const TGhidUtilizare ghid(dosarGhid);
    ASSERT_GE(PaginiHtml().size(), 10);
    for (const QString& pagina : PaginiHtml()) {
        SCOPED_TRACE(pagina.toStdString());
        const QString html = Citeste(dosarGhid + pagina);
        EXPECT_TRUE(ghid.Pagini().contains(pagina)) << "a page the contents do not list";
        EXPECT_TRUE(html.contains(QStringLiteral("<title>")));
        // href and src targets are checked alike. tinta is a copy, so a same-page link can be made
        // whole without changing the page's list.
        for (QString tinta : Legaturi(html, QStringLiteral("href")) + Legaturi(html, QStringLiteral("src"))) {
            EXPECT_FALSE(tinta.contains(QLatin1String("://"))) << "the guide works without network: " << tinta.toStdString();
            // A same-page link such as "#unde" in copii.html becomes "copii.html#unde", so
            // Rezolvata looks for the anchor in the page that holds the link.
            if (tinta.startsWith(QLatin1Char('#')))
                tinta.prepend(pagina);
            EXPECT_TRUE(Rezolvata(tinta));
        }
    }
}

TEST(Ghid, TheGuidesPicturesAreRemadeFromTheProgramsWindowsAndShowSomething)
{
    QTemporaryDir poze;
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the picture program open its windows with no display.
    mediu.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The program writes its pictures into the temporary folder, and the test reads them back from
    // there. A non-zero exit fails the test and shows the program's error output.
    const TIesireProgram iesire = RuleazaFaraEcran(QStringLiteral(MEROVAT_POZE_GHID),
        {poze.path(), QStringLiteral(MEROVAT_CLASA_MODEL)}, mediu, 120000);
    ASSERT_EQ(iesire.cod, 0) << iesire.erori.toStdString();

    const QStringList folosite = PozeleGhidului();
    ASSERT_GE(folosite.size(), 25);
    for (const QString& poza : folosite) {
        SCOPED_TRACE(poza.toStdString());
        ASSERT_TRUE(poza.startsWith(QLatin1String("imagini/")));
        // mid(8) drops the eight characters of "imagini/", which the check just above guarantees,
        // so "imagini/x.png" is read as x.png from the temporary folder.
        const QImage refacuta(QDir(poze.path()).filePath(poza.mid(8)));
        ASSERT_FALSE(refacuta.isNull()) << "no picture made";
        EXPECT_GE(refacuta.width(), 150);
        EXPECT_GE(refacuta.height(), 100);
        EXPECT_LE(refacuta.width(), 1280);
        EXPECT_GE(CuloriInterioare(refacuta), 2) << "a blank picture";
        // The build's picture is this one: a window that changed has a new picture.
        EXPECT_EQ(QImage(dosarGhid + poza).size(), refacuta.size());
    }
}

// Window tests take their setup from SetariIzolate. The last test below also uses its dosar and
// mesaje members.
class GhidFereastra : public SetariIzolate {};

TEST_F(GhidFereastra, ContentsBackForwardAndASearchThatIgnoresDiacritics)
{
    TGhidUtilizare ghid(dosarGhid);
    ghid.show();
    // aratata gives the shown page's file name without folder or fragment. linie finds the
    // contents row at the page's index in Pagini(), so it relies on the list's rows being in that
    // order.
    const auto aratata = [&] { return QFileInfo(ghid.Pagina().toLocalFile()).fileName(); };
    const auto linie = [&](const QString& pagina) { return ghid.Cuprins->item(int(ghid.Pagini().indexOf(pagina))); };
    EXPECT_EQ(aratata(), QStringLiteral("index.html"));
    EXPECT_EQ(ghid.Cuprins->currentItem()->text(), QStringLiteral("Ghid de utilizare"));

    // Opening two pages in turn builds a history of index, tiparire and copii, which Inapoi and
    // Inainte then walk. Going back must restore the fragment and move the contents row too.
    ghid.Deschide(QStringLiteral("tiparire.html#clasa"));
    ghid.Deschide(QStringLiteral("copii.html"));
    EXPECT_EQ(ghid.Cuprins->currentItem(), linie(QStringLiteral("copii.html")));
    ghid.Inapoi->click();
    EXPECT_EQ(ghid.Pagina().fileName() + QLatin1Char('#') + ghid.Pagina().fragment(), QStringLiteral("tiparire.html#clasa"));
    EXPECT_EQ(ghid.Cuprins->currentItem(), linie(QStringLiteral("tiparire.html")));
    EXPECT_TRUE(ghid.Inainte->isEnabled());
    ghid.Inainte->click();
    EXPECT_EQ(aratata(), QStringLiteral("copii.html"));

    // Typed without diacritics, found in pages written with them; pages without the words are hidden.
    QTest::keyClicks(ghid.Cauta, QStringLiteral("restaurarea copii"));
    // keyClicks sends the text key by key, as a user types it.
    EXPECT_FALSE(linie(QStringLiteral("copii.html"))->isHidden());
    EXPECT_TRUE(linie(QStringLiteral("calibrare.html"))->isHidden());
    EXPECT_FALSE(ghid.Text->extraSelections().isEmpty()) << "the words are marked on the page shown";
    QTest::keyClick(ghid.Cauta, Qt::Key_Return);
    EXPECT_EQ(aratata(), QStringLiteral("copii.html")) << "Enter opens the first page found";
    EXPECT_TRUE(ghid.NimicGasit->isHidden());
    // setText changes the search box in one step. A word found nowhere shows NimicGasit, and
    // clearing the box hides it again and shows every row.
    ghid.Cauta->setText(QStringLiteral("cuvantnegasit"));
    EXPECT_FALSE(ghid.NimicGasit->isHidden());
    ghid.Cauta->clear();
    EXPECT_TRUE(ghid.NimicGasit->isHidden());
    EXPECT_FALSE(linie(QStringLiteral("calibrare.html"))->isHidden());
    EXPECT_TRUE(ghid.Text->extraSelections().isEmpty());

    // The row is selected and itemClicked is emitted directly, which acts as a mouse click without
    // needing the row's place on screen.
    linie(QStringLiteral("import.html"))->setSelected(true);
    emit ghid.Cuprins->itemClicked(linie(QStringLiteral("import.html")));
    EXPECT_EQ(aratata(), QStringLiteral("import.html"));
}

namespace {

// A window of the program and the page F1 must open over it.
struct TCazF1 {
    // Label shown in the failure trace.
    const char* nume;
    // Makes the window from the test database, with the main window as parent. Returning the
    // parent itself means the main window is the one in front.
    std::function<QWidget*(TDm&, QWidget*)> fereastra;
    // The expected page as a file name, plus "#fragment" when the guide must open at an anchor.
    QString pagina;
};

}

TEST_F(GhidFereastra, F1OpensTheGuideAtThePageOfTheWindowInFront)
{
    TDosarTest dosar;
    const std::unique_ptr<TDm> dm = dosar.Pornit();
    TMerovatMain principala(*dm);
    // The main window's help object is replaced, before the window is shown, by one that reads
    // dosarGhid, the same folder the other tests check.
    delete principala.Ajutor;
    principala.Ajutor = new TAjutorF1(&principala, dosarGhid);
    principala.show();

    const TCazF1 cazuri[] = {
        {"main window", [](TDm&, QWidget* p) { return p; }, QStringLiteral("absolventi.html")},
        {"graduate", [](TDm& d, QWidget* p) { auto* e = new TAdaugaElev(d, p); e->ElevNou(); return e; },
         QStringLiteral("absolventi.html#fereastra")},
        {"calibration", [](TDm&, QWidget* p) { return new TPrintWiz(p); }, QStringLiteral("calibrare.html")},
        {"import", [](TDm& d, QWidget* p) { return new TImportExcelExpert(d, p); }, QStringLiteral("import.html")},
        {"about", [](TDm& d, QWidget* p) { return new TDespreAplicatie(d.CaleBazaDeLucru(), p); },
         QStringLiteral("copii.html#unde")},
    };
    for (const TCazF1& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        QWidget* fereastra = caz.fereastra(*dm, &principala);
        // Every case except the main window makes a new window, shown application-modal as exec()
        // would show it. The guide then has to be application-modal itself to take input over it,
        // which the modality check below asserts.
        const bool modala = fereastra != &principala;
        if (modala) {
            // As exec() shows it: the guide must be usable over it.
            fereastra->setWindowModality(Qt::ApplicationModal);
            fereastra->show();
        }
        // F1 goes to the focused child when there is one, as a key press from the user would.
        QWidget* tinta = fereastra->focusWidget() ? fereastra->focusWidget() : fereastra;
        QTest::keyClick(tinta, Qt::Key_F1);
        TGhidUtilizare* ghid = principala.Ajutor->Ghid();
        ASSERT_NE(ghid, nullptr);
        EXPECT_TRUE(ghid->isVisible());
        const QUrl pagina = ghid->Pagina();
        // The fragment is added only when present, so a case like "calibrare.html" compares
        // without a trailing '#'.
        EXPECT_EQ(pagina.fileName() + (pagina.hasFragment() ? QLatin1Char('#') + pagina.fragment() : QString()),
                  caz.pagina);
        EXPECT_EQ(ghid->windowModality(), modala ? Qt::ApplicationModal : Qt::NonModal);
        EXPECT_TRUE(Rezolvata(caz.pagina));
        // The guide is closed before the next case. Only the windows made here are deleted; the
        // main window lives on the stack.
        ghid->close();
        if (modala)
            delete fereastra;
    }

    // The menu's item opens the guide at its first page.
    QAction* meniu = nullptr;
    // If several actions match, the last one found is kept.
    for (QAction* actiune : principala.menuBar()->findChildren<QAction*>()) {
        if (actiune->text().startsWith(QLatin1String("Ghid de utilizare")))
            meniu = actiune;
    }
    ASSERT_NE(meniu, nullptr);
    meniu->trigger();
    EXPECT_EQ(principala.Ajutor->Ghid()->Pagina().fileName(), QStringLiteral("index.html"));
}

TEST(Ghid, EveryWindowTheHelpKeyKnowsHasItsPageInTheGuide)
{
    // Every window class in the F1 map must point at an existing page, and at an existing anchor
    // when it names one.
    for (const auto& [clasa, pagina] : TAjutorF1::PaginiFerestre()) {
        SCOPED_TRACE(clasa.toStdString());
        EXPECT_TRUE(Rezolvata(pagina));
    }
    // A window the guide does not describe gets its first page.
    QWidget oarecare;
    EXPECT_EQ(TAjutorF1::PaginaPentru(&oarecare), QStringLiteral("index.html"));
}

TEST_F(GhidFereastra, AProgramFolderWithoutItsGuideSaysSoInsteadOfShowingEmptyPages)
{
    QWidget principala;
    // Points the help at a ghid folder inside the test's own folder, where this test expects no
    // guide to be.
    TAjutorF1 ajutor(&principala, dosar.filePath(QStringLiteral("ghid")));
    ajutor.Arata(QStringLiteral("index.html"));
    // With the folder missing, no guide window is made and exactly one message is shown, starting
    // with the text checked below.
    EXPECT_EQ(ajutor.Ghid(), nullptr);
    ASSERT_EQ(mesaje.aratate.size(), 1);
    EXPECT_TRUE(mesaje.aratate.front().startsWith(QStringLiteral("Ghidul de utilizare nu se afla in dosarul")));
}
