/*
 * Drives a TKelVirtualGrid inside a shown, active window through its owner callbacks, and checks
 * the text it formats, what it paints, which cell it selects, when it edits and when it frees its
 * lines. Each test builds columns and lines with the fixture's Umple or TextCuSetare. It then
 * replaces the callbacks with lambdas that capture local counters or case data, and inspects the
 * result through TextCelula, grabbed viewport images, DreptunghiCelula rectangles and the current
 * cell. Lines are Linie objects that carry their row and bump a shared counter when destroyed, so
 * callbacks can be traced back to rows and frees can be counted. Table-driven tests reuse one grid
 * by clearing its columns and lines between cases.
 */
#include "common/EMerovat.h"
#include "controls/KelNumEdit.h"
#include "controls/KelVirtualGrid.h"
#include "valuerules/TextNote.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

using Tip = TKelTipDeDateColoana;

// The owner's line: the row of its data, and a count of the lines destroyed.
struct Linie : TKelVirtualGridLine {
    // distruse may be null; such a line is destroyed without being counted, which is how
    // TextCuSetare adds its single line.
    explicit Linie(int rand, int* distruse = nullptr)
        : rand(rand)
        , distruse(distruse)
    {
    }
    // Increments only when a counter was given, so LinesAreFreedWithTheGridOrWhenCleared can see
    // each counted line destroyed exactly once.
    ~Linie() override
    {
        if (distruse)
            ++*distruse;
    }
    int rand;
    int* distruse;
};

// The static_cast assumes every line the grid hands back was added as a Linie, which holds for
// every AdaugaLinie call in these tests.
int RandDe(const TKelVirtualGridLine& linie)
{
    return static_cast<const Linie&>(linie).rand;
}

// What the owner writes into a fresh cell value.
using Setare = std::function<void(TKelValoareDate&)>;

// Captures the text by value, so the returned Setare stays valid after the argument is gone, as
// the case tables built before their loops need.
Setare Text(const QString& text)
{
    return [text](TKelValoareDate& v) { v.SetAsString(text); };
}

// Clips the rectangle to the image first, so an off-screen or empty rectangle runs no iterations
// and gives false. It needs one exact RGB match, so anti-aliased pixels of a near shade do not
// count.
bool AreCuloare(const QImage& imagine, const QColor& culoare, const QRect& unde)
{
    const QRect zona = unde & imagine.rect();
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (imagine.pixelColor(x, y).rgb() == culoare.rgb())
                return true;
    return false;
}

// A shown, active window holding a grid of `coloane` columns (named "A", "B", ...) and
// `linii` lines, whose cells are "r<row>c<column>" unless a test answers otherwise.
class KelVirtualGridTest : public ::testing::Test {
protected:
    // The grid takes the left 600x300 of a 700x400 window, and the line edit to its right is a
    // focus target outside the grid for the Plecare cases. Key and focus tests need an active
    // window, so the ASSERT ends the test if activation never happens.
    void SetUp() override
    {
        fereastra.resize(700, 400);
        grid = new TKelVirtualGrid(&fereastra);
        grid->setGeometry(0, 0, 600, 300);
        altul = new QLineEdit(&fereastra);
        altul->setGeometry(610, 0, 80, 24);
        fereastra.show();
        fereastra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fereastra));
    }

    // Column names come from adding c to 'A', so column 1 is "B", the name that
    // AFailureStopsPaintingAndShowsItsMessage expects in its message. Lines carry their index and
    // the shared distruse counter.
    void Umple(int coloane, int linii, int latime = 100)
    {
        for (int c = 0; c < coloane; ++c)
            grid->Coloane().Add(QString(QChar(u'A' + c)), latime);
        for (int r = 0; r < linii; ++r)
            grid->AdaugaLinie(std::make_unique<Linie>(r, &distruse));
        // Installed last, so a test can override it afterwards; for row 1, column 2 it writes
        // "r1c2", the text the edit test expects.
        grid->OnGetCellValue = [](TKelVirtualGridLine& linie, int c, TKelValoareDate& v) {
            v.SetAsString(QStringLiteral("r%1c%2").arg(RandDe(linie)).arg(c));
        };
    }

    // One cell in a column "CNP" of type `tip`, whose owner answers with `setare`, or has no
    // OnGetCellValue without it; gives the cell's text.
    QString TextCuSetare(Tip tip, const std::optional<Setare>& setare)
    {
        // Clearing columns and lines first lets one test call this many times and always start
        // from a single-cell grid.
        grid->Coloane().Clear();
        grid->StergeLiniile();
        grid->Coloane().Add(QStringLiteral("CNP"), 100).SetTipDeDate(tip);
        grid->AdaugaLinie(std::make_unique<Linie>(0));
        // Reset before the conditional so the nullopt case really has no callback, rather than
        // keeping the one from the previous call.
        grid->OnGetCellValue = nullptr;
        if (setare)
            grid->OnGetCellValue = [setare](TKelVirtualGridLine&, int, TKelValoareDate& v) { (*setare)(v); };
        // TextCelula takes (column, row), the same order as DreptunghiCelula.
        return grid->TextCelula(0, 0);
    }

    // Grabbing renders the viewport, so each call is one paint, and the paint tests count
    // callbacks per call.
    QImage Imagine() const { return grid->viewport()->grab().toImage(); }

    // DreptunghiCelula gives viewport coordinates, so the click goes to the viewport at the cell's
    // centre.
    void Clic(int coloana, int rand)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->DreptunghiCelula(coloana, rand).center());
    }

    // Parent of grid and altul, which are created as its children in SetUp.
    QWidget fereastra;
    TKelVirtualGrid* grid = nullptr;
    QLineEdit* altul = nullptr;
    // Shared by every line Umple adds; only LinesAreFreedWithTheGridOrWhenCleared reads it.
    int distruse = 0;
};

// Each case sets a value, checks the tag the setter gave it, and formats it in three column types.
// The currency texts imply four stored decimals shown as two, with the last two digits dropped:
// 123456789 gives "12.345,67", not ",68". atIntegerDouaZecimale keeps two implied decimals and no
// thousands separator: 42189 gives "421,89" and -5 gives "-0,05".
TEST_F(KelVirtualGridTest, TextOfEveryTag)
{
    struct Caz {
        Tip tip;
        Setare setare;
        QString text;
    };
    // Captured by reference in several lambdas; it lives until the loop that calls them ends.
    const QDate martie(2007, 3, 5);
    const std::vector<Caz> cazuri {
        {Tip::atCurrency, [](auto& v) { v.SetAsCurrency(123456789); }, FormatCuZecimale(2, 123456789)},
        {Tip::atCurrency, [](auto& v) { v.SetAsCurrency(123456789); }, "12.345,67"},
        {Tip::atCurrency, [](auto& v) { v.SetAsCurrency(-12345678900); }, "-1.234.567,89"},
        {Tip::atCurrency, [](auto& v) { v.SetAsCurrency(0); }, "0,00"},
        {Tip::atInteger, [](auto& v) { v.SetAsInteger(1234567); }, "1234567"},
        {Tip::atInteger, [](auto& v) { v.SetAsInteger(-42); }, "-42"},
        {Tip::atIntegerDouaZecimale, [](auto& v) { v.SetAsIntegerDouaZecimale(42189); }, "421,89"},
        {Tip::atIntegerDouaZecimale, [](auto& v) { v.SetAsIntegerDouaZecimale(123456789); }, "1234567,89"},
        {Tip::atIntegerDouaZecimale, [](auto& v) { v.SetAsIntegerDouaZecimale(-5); }, "-0,05"},
        {Tip::atIntegerDouaZecimale, [](auto& v) { v.SetAsIntegerDouaZecimale(-100); }, "-1,00"},
        {Tip::atIntegerDouaZecimale, [](auto& v) { v.SetAsIntegerDouaZecimale(0); }, "0,00"},
        {Tip::atString, Text(" Ionescu  Maria "), " Ionescu  Maria "},
        {Tip::atString, Text(""), ""},
        {Tip::atDataScurtFaraAn, [&](auto& v) { v.SetAsDataScurtFaraAn(martie); }, "05/03"},
        {Tip::atDataScurtCuAn, [&](auto& v) { v.SetAsDataScurtCuAn(martie); }, "05/03/07"},
        {Tip::atDataScurtCuAn, [](auto& v) { v.SetAsDataScurtCuAn(QDate(2010, 12, 31)); }, "31/12/10"},
        {Tip::atDataLung, [&](auto& v) { v.SetAsDataLung(martie); }, "5 martie 2007"},
        {Tip::atDataLung, [](auto& v) { v.SetAsDataLung(QDate(1999, 11, 30)); }, "30 noiembrie 1999"},
        {Tip::atDataLung, [](auto& v) { v.SetAsDataLung(QDate()); }, ""},
    };
    for (const Caz& caz : cazuri) {
        TKelValoareDate valoare;
        caz.setare(valoare);
        // Checking the value's own tag first puts a wrong setter in its own failure, apart from
        // the grid's formatting.
        EXPECT_EQ(valoare.Tip(), caz.tip) << caz.text.toStdString();
        // The same text whether the column declares the type or accepts any.
        for (Tip coloana : {caz.tip, Tip::atAuto, Tip::atAsk})
            EXPECT_EQ(TextCuSetare(coloana, caz.setare), caz.text) << int(coloana);
    }
}

// Day 9 appears without a leading zero in the long format, unlike "05/03" in the short ones, and
// luni[luna - 1] maps months 1..12 to indexes 0..11.
TEST_F(KelVirtualGridTest, LongDateNamesEveryMonth)
{
    const QStringList luni {"ianuarie", "februarie", "martie", "aprilie", "mai", "iunie", "iulie", "august",
                            "septembrie", "octombrie", "noiembrie", "decembrie"};
    for (int luna = 1; luna <= 12; ++luna)
        EXPECT_EQ(TextCuSetare(Tip::atDataLung, [luna](auto& v) { v.SetAsDataLung(QDate(2024, luna, 9)); }),
                  "9 " + luni[luna - 1] + " 2024");
}

// Each case expects either a text or an EMerovat whose Mesaj is eroare; the messages name column
// CNP, the column TextCuSetare creates.
TEST_F(KelVirtualGridTest, NoDataAndTheTwoFailures)
{
    const QString nepotrivire = "Nepotrivire de date cand citesc coloana CNP";
    const QString bug = "Bug! Nu stiu citi tipul de date!";
    struct Caz {
        Tip coloana;
        std::optional<Setare> setare;  // none: the owner has no OnGetCellValue
        QString text, eroare;
    };
    // nimic leaves the value as constructed, intreg tags it integer 7, and nuStiu uses SetAsAsk,
    // which the cases show as "!NoData!" in any column type.
    const Setare nimic = [](TKelValoareDate&) {};
    const Setare intreg = [](TKelValoareDate& v) { v.SetAsInteger(7); };
    const Setare nuStiu = [](TKelValoareDate& v) { v.SetAsAsk(); };
    const std::vector<Caz> cazuri {
        {Tip::atString, Text("Ion"), "Ion", {}},
        {Tip::atString, intreg, {}, nepotrivire},
        {Tip::atInteger, Text("7"), {}, nepotrivire},
        {Tip::atDataLung, [](auto& v) { v.SetAsDataScurtCuAn(QDate(2007, 3, 5)); }, {}, nepotrivire},
        // A value left unset keeps atAuto: a mismatch in a typed column, no text in any other.
        {Tip::atString, nimic, {}, nepotrivire},
        {Tip::atAuto, nimic, {}, bug},
        {Tip::atAsk, nimic, {}, bug},
        {Tip::atAsk, intreg, "7", {}},
        {Tip::atString, nuStiu, "!NoData!", {}},
        {Tip::atInteger, nuStiu, "!NoData!", {}},
        {Tip::atString, std::nullopt, "!NoData!", {}},
    };
    // A case that expects an error but gets text fails at the isEmpty check. A case that expects
    // text but throws fails when its message is compared with an empty eroare.
    for (const Caz& caz : cazuri) {
        // Several cases share a setter, so the column tag tells them apart in a failure.
        SCOPED_TRACE(int(caz.coloana));
        try {
            EXPECT_EQ(TextCuSetare(caz.coloana, caz.setare), caz.text);
            EXPECT_TRUE(caz.eroare.isEmpty());
        } catch (const EMerovat& e) {
            EXPECT_EQ(e.Mesaj(), caz.eroare);
        }
    }
}

// Column 0 has its own text source, column 1 is a typed integer column, and column 2 answers
// SetAsAsk. Together they show which paths reach OnCustomText.
TEST_F(KelVirtualGridTest, ColumnTextSourceAndCustomText)
{
    Umple(3, 2);
    // Counts OnGetCellValue calls per column, to show that column 0 never reaches it.
    std::map<int, int> cereriValoare;  // column -> OnGetCellValue calls
    grid->OnGetCellValue = [&](TKelVirtualGridLine& linie, int c, TKelValoareDate& v) {
        ++cereriValoare[c];
        if (c == 1)
            v.SetAsInteger(RandDe(linie) * 10);
        else
            v.SetAsAsk();
    };
    grid->Coloane()[0].SetOnGetText([](TKelVirtualGridLine& linie, QString& text) {
        text = QStringLiteral("Nr. %1").arg(RandDe(linie) + 1);
    });
    grid->Coloane()[1].SetTipDeDate(Tip::atInteger);
    std::vector<std::pair<Tip, int>> vazute;
    // Appends to the text it receives and records the tag and column, so only cells that reach it
    // gain " buc.".
    grid->OnCustomText = [&](TKelVirtualGridLine&, const TKelValoareDate& v, int c, QString& text) {
        vazute.emplace_back(v.Tip(), c);
        text += " buc.";
    };

    EXPECT_EQ(grid->TextCelula(0, 1), "Nr. 2") << "the column's own source gives the text as it is";
    EXPECT_EQ(cereriValoare[0], 0) << "and the cell value is not asked for";
    // Row 1 gives 1 * 10 = 10, formatted as an integer before OnCustomText appends its suffix.
    EXPECT_EQ(grid->TextCelula(1, 1), "10 buc.");
    EXPECT_EQ(grid->TextCelula(2, 1), "!NoData!") << "a cell without data is not rewritten";
    // Exactly one entry: column 0 has its own source and column 2 has no data, so only column 1
    // reached OnCustomText.
    EXPECT_EQ(vazute, (std::vector<std::pair<Tip, int>> {{Tip::atInteger, 1}}));
}

TEST_F(KelVirtualGridTest, PaintAsksTheOwnerForEveryCellAtEveryPaint)
{
    // Three columns of 120 pixels and four lines fit within the 600x300 grid, so every cell is
    // painted.
    Umple(3, 4, 120);
    std::map<std::pair<int, int>, int> valori, formate;  // (row, column) -> calls
    grid->OnGetCellValue = [&](TKelVirtualGridLine& linie, int c, TKelValoareDate& v) {
        ++valori[{RandDe(linie), c}];
        v.SetAsString(QStringLiteral("%1").arg(RandDe(linie) * 10 + c));
    };
    const QColor fundal(255, 240, 0), cerneala(200, 0, 200);
    // Only column 2 gets the custom background, ink and bold font, so the pixel checks below can
    // tell the formatted cells apart from the others.
    grid->OnFormatCell = [&](TKelVirtualGridLine& linie, int c, QColor& bg, QFont& font, QColor& text) {
        ++formate[{RandDe(linie), c}];
        if (c == 2) {
            bg = fundal;
            text = cerneala;
            font.setBold(true);
        }
    };

    // After paint n, every cell must have been asked n times, so the grid keeps no values between
    // paints.
    for (int pictare = 1; pictare <= 2; ++pictare) {
        const QImage imagine = Imagine();
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(valori[std::make_pair(r, c)], pictare) << r << "," << c;
                EXPECT_EQ(formate[std::make_pair(r, c)], pictare) << r << "," << c;
                // Shrinking the rectangle keeps the grid lines at the cell edges out of the colour
                // search.
                const QRect celula = grid->DreptunghiCelula(c, r).adjusted(1, 1, -2, -2);
                EXPECT_EQ(AreCuloare(imagine, fundal, celula), c == 2);
                EXPECT_EQ(AreCuloare(imagine, cerneala, celula), c == 2);
            }
        // The operator[] lookups above insert only rows 0..3 and columns 0..2, so 12 keys means
        // the owner was asked about no other cell.
        EXPECT_EQ(valori.size(), 12u);
        EXPECT_TRUE(grid->EroarePictare().isEmpty());
    }
    EXPECT_EQ(grid->DreptunghiCelula(0, 0).top(), 48) << "rows start under the 48 pixel header";
    // Row -1 is the header; column 1 starts at 1 * 120 and spans the 48 header pixels.
    EXPECT_EQ(grid->DreptunghiCelula(1, -1), QRect(120, 0, 120, 48));
}

TEST_F(KelVirtualGridTest, PaintAsksOnlyForTheVisibleCells)
{
    // 20 columns of 100 pixels and 500 lines, far more than the 600x300 grid shows.
    Umple(20, 500, 100);
    std::map<std::pair<int, int>, int> valori;
    grid->OnGetCellValue = [&](TKelVirtualGridLine& linie, int c, TKelValoareDate& v) {
        ++valori[{RandDe(linie), c}];
        v.SetAsString({});
    };
    // The image is discarded; only the callbacks made during the paint matter.
    Imagine();
    // Rounds up so a partly shown bottom line counts: with 232 pixels below the header and
    // 20-pixel lines, (232 + 19) / 20 = 12.
    const int randuriVizibile = (grid->viewport()->height() - 48 + grid->InaltimeLinie() - 1) / grid->InaltimeLinie();
    // The same rounding up for 100-pixel columns, e.g. a 583-pixel viewport gives 6.
    const int coloaneVizibile = (grid->viewport()->width() + 99) / 100;
    // Equal counts, together with the bounds checked below, mean exactly the visible cells were
    // asked and none beyond them.
    EXPECT_EQ(int(valori.size()), randuriVizibile * coloaneVizibile);
    for (const auto& [celula, cereri] : valori) {
        EXPECT_LT(celula.first, randuriVizibile);
        EXPECT_LT(celula.second, coloaneVizibile);
    }
}

TEST_F(KelVirtualGridTest, AFailureStopsPaintingAndShowsItsMessage)
{
    struct Caz {
        Tip coloana;
        Setare setare;
        QString mesaj;
    };
    // A typed column given another type, and an atAuto column whose value stays unset, give the
    // two messages.
    const std::vector<Caz> cazuri {
        {Tip::atString, [](auto& v) { v.SetAsInteger(1); }, "Nepotrivire de date cand citesc coloana B"},
        {Tip::atAuto, [](auto&) {}, "Bug! Nu stiu citi tipul de date!"},
    };
    for (const Caz& caz : cazuri) {
        grid->Coloane().Clear();
        grid->StergeLiniile();
        Umple(3, 3);
        grid->Coloane()[1].SetTipDeDate(caz.coloana);
        // Keeps Umple's callback so the wrapper can delegate to it and so it can be restored
        // afterwards.
        const auto bun = grid->OnGetCellValue;
        // Captures caz and bun by reference; both outlive the wrapper, because bun is put back
        // before the iteration ends.
        grid->OnGetCellValue = [&](TKelVirtualGridLine& linie, int c, TKelValoareDate& v) {
            // Only column 1 on row 2 fails, so cells read earlier in the paint succeed first.
            if (c == 1 && RandDe(linie) == 2)
                caz.setare(v);
            else
                bun(linie, c, v);
        };

        QImage imagine = Imagine();
        EXPECT_EQ(grid->EroarePictare(), caz.mesaj);
        // Red pixels in the 60-pixel band under the header are taken as the shown message.
        EXPECT_TRUE(AreCuloare(imagine, Qt::red, QRect(0, 48, 600, 60))) << "the message shows in the grid";
        EXPECT_TRUE(AreCuloare(imagine, grid->palette().color(QPalette::Button), QRect(0, 0, 300, 47)))
            << "the header is still painted";

        // Restoring the good callback must clear the stored error at the next paint.
        grid->OnGetCellValue = bun;
        imagine = Imagine();
        EXPECT_TRUE(grid->EroarePictare().isEmpty()) << "the next paint reads the data again";
        EXPECT_FALSE(AreCuloare(imagine, Qt::red, imagine.rect()));
    }
}

// fixe is the number of fixed columns. Clicks on a fixed column or on row -1, the header, are
// neither reported nor make a current cell.
TEST_F(KelVirtualGridTest, ClickSelectsAScrolledCellOnly)
{
    struct Caz {
        int fixe, coloana, rand;
        bool raportata;
    };
    const std::vector<Caz> cazuri {
        {0, 0, 0, true}, {0, 2, 3, true}, {1, 1, 2, true}, {1, 0, 2, false}, {2, 1, 0, false}, {0, 1, -1, false},
    };
    for (const Caz& caz : cazuri) {
        grid->Coloane().Clear();
        grid->StergeLiniile();
        Umple(4, 5);
        // Set per case, because Umple starts each case from a cleared grid.
        grid->SetNrColoaneFixe(caz.fixe);
        std::vector<std::tuple<TKelVirtualGrid*, int, int>> raportate;
        grid->OnSelectCell = [&](TKelVirtualGrid& sender, int c, int r, bool&) { raportate.emplace_back(&sender, c, r); };
        Clic(caz.coloana, caz.rand);
        SCOPED_TRACE(testing::Message() << caz.fixe << " " << caz.coloana << "," << caz.rand);
        if (caz.raportata) {
            // Exactly one report, and its sender is this grid.
            EXPECT_EQ(raportate, (std::vector<std::tuple<TKelVirtualGrid*, int, int>> {{grid, caz.coloana, caz.rand}}));
            EXPECT_EQ(std::make_pair(grid->ColoanaCurenta(), grid->RandCurent()), std::make_pair(caz.coloana, caz.rand));
        } else {
            EXPECT_TRUE(raportate.empty());
            EXPECT_EQ(grid->ColoanaCurenta(), -1);
        }
    }
}

TEST_F(KelVirtualGridTest, OwnerMayRefuseACell)
{
    Umple(3, 3);
    grid->SetNrColoaneFixe(0);
    // Refuses every cell of column 2 by clearing poate.
    grid->OnSelectCell = [](TKelVirtualGrid&, int c, int, bool& poate) { poate = c != 2; };
    Clic(1, 1);
    Clic(2, 2);
    // The refused click at (2, 2) leaves (1, 1) current.
    EXPECT_EQ(std::make_pair(grid->ColoanaCurenta(), grid->RandCurent()), std::make_pair(1, 1));
    // SelecteazaCelula returns whether the owner accepted the cell.
    EXPECT_FALSE(grid->SelecteazaCelula(2, 0));
    EXPECT_TRUE(grid->SelecteazaCelula(0, 2));
    EXPECT_EQ(std::make_pair(grid->ColoanaCurenta(), grid->RandCurent()), std::make_pair(0, 2));
}

TEST_F(KelVirtualGridTest, KeyboardMovesAmongScrolledCells)
{
    Umple(5, 30);  // one fixed column: cells 1..4 x 0..29
    std::vector<std::pair<int, int>> raportate;
    grid->OnSelectCell = [&](TKelVirtualGrid&, int c, int r, bool&) { raportate.emplace_back(c, r); };
    // Rounds down, so only whole lines count. PageDown and PageUp are expected to move by this
    // many rows.
    const int pagina = (grid->viewport()->height() - 48) / grid->InaltimeLinie();
    struct Pas {
        int tasta;
        Qt::KeyboardModifiers modificatori;
        std::pair<int, int> celula;
        bool raportat;
    };
    const std::vector<Pas> pasi {
        {Qt::Key_Down, {}, {1, 0}, true},  // the first key goes to the first cell
        {Qt::Key_Left, {}, {1, 0}, false}, // the fixed column is not entered
        {Qt::Key_Up, {}, {1, 0}, false},
        {Qt::Key_Right, {}, {2, 0}, true},
        {Qt::Key_Down, {}, {2, 1}, true},
        {Qt::Key_End, {}, {4, 1}, true},
        {Qt::Key_Right, {}, {4, 1}, false},
        {Qt::Key_PageDown, {}, {4, 1 + pagina}, true},
        {Qt::Key_End, Qt::ControlModifier, {4, 29}, true},
        {Qt::Key_Down, {}, {4, 29}, false},
        {Qt::Key_Home, {}, {1, 29}, true},
        {Qt::Key_PageUp, {}, {1, 29 - pagina}, true},
        {Qt::Key_Home, Qt::ControlModifier, {1, 0}, true},
    };
    for (const Pas& pas : pasi) {
        const size_t inainte = raportate.size();
        // keyClick delivers straight to the grid, so the steps do not depend on where the focus
        // is.
        QTest::keyClick(grid, Qt::Key(pas.tasta), pas.modificatori);
        const auto curenta = std::make_pair(grid->ColoanaCurenta(), grid->RandCurent());
        EXPECT_EQ(curenta, pas.celula) << pas.tasta;
        // A step that cannot move, at an edge or into the fixed column, must add no report.
        EXPECT_EQ(raportate.size(), inainte + (pas.raportat ? 1 : 0)) << pas.tasta;
        if (pas.raportat) {
            EXPECT_EQ(raportate.back(), pas.celula);
        }
    }
}

TEST_F(KelVirtualGridTest, TheCurrentCellIsScrolledIntoView)
{
    // 12 columns of 90 pixels make 1080, wider than the 600-pixel grid, and 60 lines are taller
    // than it, so both axes scroll.
    Umple(12, 60, 90);
    // The scrolling area: right of the one fixed 90-pixel column and below the 48-pixel header.
    const QRect vizibil(90, 48, grid->viewport()->width() - 90, grid->viewport()->height() - 48);
    // Jumps between opposite corners and the middle, so scrolling is checked in both directions on
    // each axis.
    for (const auto& [c, r] : std::vector<std::pair<int, int>> {{11, 59}, {5, 30}, {1, 0}, {11, 0}, {1, 59}}) {
        ASSERT_TRUE(grid->SelecteazaCelula(c, r));
        EXPECT_TRUE(vizibil.contains(grid->DreptunghiCelula(c, r))) << c << "," << r;
        EXPECT_EQ(grid->DreptunghiCelula(0, r).left(), 0) << "the fixed column stays in place";
        EXPECT_EQ(grid->DreptunghiCelula(c, -1).top(), 0) << "the header stays in place";
    }
    grid->SelecteazaCelula(11, 59);
    const QImage imagine = Imagine();
    const QRect celula = grid->DreptunghiCelula(11, 59).adjusted(1, 1, -2, -2);
    EXPECT_TRUE(AreCuloare(imagine, grid->palette().color(QPalette::Highlight), celula))
        << "the current cell is highlighted where it is shown";
}

// Row 1, column 1 stays current in every case, while the options change the grid lines and whether
// the whole row is highlighted.
TEST_F(KelVirtualGridTest, GridLinesAndLineSelectionFollowTheOptions)
{
    Umple(4, 4);
    grid->SetNrColoaneFixe(0);
    grid->SelecteazaCelula(1, 1);
    const QColor linie = grid->palette().color(QPalette::Midlight);
    const QColor evidentiere = grid->palette().color(QPalette::Highlight);
    struct Caz {
        TKelGridOptions optiuni;
        bool verticale, orizontale, liniaIntreaga;
    };
    const std::vector<Caz> cazuri {
        {{}, true, true, false},
        {TKelGridOption::goNuAfisezLiniiVerticale, false, true, false},
        {TKelGridOption::goNuAfisezLiniiOrizontale, true, false, false},
        {TKelGridOption::goNuAfisezLiniiVerticale | TKelGridOption::goNuAfisezLiniiOrizontale, false, false, false},
        {TKelGridOption::goSelectezLinia, true, true, true},
    };
    for (const Caz& caz : cazuri) {
        grid->SetOptiuni(caz.optiuni);
        const QImage imagine = Imagine();
        const QRect celula = grid->DreptunghiCelula(2, 2);
        SCOPED_TRACE(int(caz.optiuni));
        // The pixel on a cell's right edge at mid-height is where a vertical grid line is drawn;
        // the bottom edge at mid-width holds the horizontal one.
        EXPECT_EQ(imagine.pixelColor(celula.right(), celula.center().y()).rgb() == linie.rgb(), caz.verticale);
        EXPECT_EQ(imagine.pixelColor(celula.center().x(), celula.bottom()).rgb() == linie.rgb(), caz.orizontale);
        EXPECT_TRUE(AreCuloare(imagine, evidentiere, grid->DreptunghiCelula(1, 1)));
        // Columns 0 and 3 in the current row are highlighted only with goSelectezLinia.
        for (int c : {0, 3})
            EXPECT_EQ(AreCuloare(imagine, evidentiere, grid->DreptunghiCelula(c, 1)), caz.liniaIntreaga);
        EXPECT_FALSE(AreCuloare(imagine, evidentiere, grid->DreptunghiCelula(0, 2)));
    }
}

TEST_F(KelVirtualGridTest, NoCellIsEditedUnlessTheOwnerAllowsIt)
{
    Umple(3, 3);
    grid->SetNrColoaneFixe(0);
    // Lipsa means no OnPotEdita at all, which must also block editing.
    enum class Raspuns { Lipsa, Nu, Da };
    enum class Cum { F2, Enter, DubluClic };
    for (Raspuns raspuns : {Raspuns::Lipsa, Raspuns::Nu, Raspuns::Da})
        for (Cum cum : {Cum::F2, Cum::Enter, Cum::DubluClic}) {
            SCOPED_TRACE(testing::Message() << int(raspuns) << " " << int(cum));
            std::vector<std::pair<int, int>> intrebate;
            // Cleared first, so the Lipsa case does not keep the previous iteration's callback.
            grid->OnPotEdita = nullptr;
            if (raspuns != Raspuns::Lipsa)
                grid->OnPotEdita = [&](TKelVirtualGridLine& linie, int c, bool& poate) {
                    intrebate.emplace_back(c, RandDe(linie));
                    poate = raspuns == Raspuns::Da;
                };
            grid->SelecteazaCelula(2, 1);
            bool acceptata = true;
            if (cum == Cum::DubluClic) {
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->DreptunghiCelula(2, 1).center());
            } else {
                // Sent with sendEvent rather than QTest, so the event's accepted flag can be read
                // afterwards.
                QKeyEvent tasta(QEvent::KeyPress, cum == Cum::F2 ? Qt::Key_F2 : Qt::Key_Return, {});
                QApplication::sendEvent(grid, &tasta);
                acceptata = tasta.isAccepted();
            }
            const bool editeaza = raspuns == Raspuns::Da;
            // An ASSERT, so the case stops before Editor() is used below if an editor appears or
            // is missing against expectation.
            ASSERT_EQ(grid->Editor() != nullptr, editeaza);
            if (raspuns != Raspuns::Lipsa) {
                EXPECT_EQ(intrebate, (std::vector<std::pair<int, int>> {{2, 1}}));
            }
            if (cum == Cum::Enter) {
                EXPECT_EQ(acceptata, editeaza) << "Enter that edits nothing is left to the dialog";
            }
            if (editeaza) {
                EXPECT_EQ(grid->Editor()->Text(), "r1c2");
                // The editor covers the cell minus its last pixel on the right and bottom, where
                // the grid lines are.
                EXPECT_EQ(grid->Editor()->geometry(), grid->DreptunghiCelula(2, 1).adjusted(0, 0, -1, -1));
                // Escape must close and drop the editor, so the next combination starts with none
                // open.
                QTest::keyClick(grid->Editor(), Qt::Key_Escape);
                EXPECT_EQ(grid->Editor(), nullptr);
            }
        }
}

TEST_F(KelVirtualGridTest, AnEditedValueReachesTheOwner)
{
    Umple(1, 2, 300);  // wide enough for the longest number typed
    grid->SetNrColoaneFixe(0);
    // Leaves poate as the grid passes it; IncepeEditarea is expected to succeed, so that value
    // allows editing.
    grid->OnPotEdita = [](TKelVirtualGridLine&, int, bool&) {};
    enum class Sfarsit { Enter, Escape, Plecare };
    struct Caz {
        Setare valoare;
        QString tastat;
        Sfarsit sfarsit;
        bool numeric;
        std::optional<std::pair<Tip, QVariant>> primita;
    };
    // Typing replaces the shown value ("345" gives 345, not 12345). "12,5" with two implied
    // decimals gives 1250. Currency has four, and accepts the dot: "9.5" gives 95000. A lone "-"
    // sends 0, while Escape and an overlong number send nothing.
    const std::vector<Caz> cazuri {
        {Text("Ion"), "Maria", Sfarsit::Enter, false, {{Tip::atString, "Maria"}}},
        {Text("Ion"), "Maria", Sfarsit::Plecare, false, {{Tip::atString, "Maria"}}},
        {Text("Ion"), "Maria", Sfarsit::Escape, false, std::nullopt},
        {[](auto& v) { v.SetAsInteger(12); }, "345", Sfarsit::Enter, true, {{Tip::atInteger, 345}}},
        {[](auto& v) { v.SetAsIntegerDouaZecimale(960); }, "12,5", Sfarsit::Enter, true,
         {{Tip::atIntegerDouaZecimale, 1250}}},
        {[](auto& v) { v.SetAsCurrency(10000); }, "9.5", Sfarsit::Plecare, true, {{Tip::atCurrency, 95000}}},
        {[](auto& v) { v.SetAsCurrency(10000); }, "-", Sfarsit::Enter, true, {{Tip::atCurrency, 0}}},
        {[](auto& v) { v.SetAsCurrency(10000); }, "12345678901234567", Sfarsit::Enter, true, std::nullopt},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.tastat.toStdString());
        // Installed per case, capturing this case by reference, so the editor opens on this case's
        // value.
        grid->OnGetCellValue = [&](TKelVirtualGridLine&, int, TKelValoareDate& v) { caz.valoare(v); };
        std::vector<std::tuple<int, int, Tip, QVariant>> primite;
        // Records row, column, tag and value; every case edits column 0 on row 1.
        grid->OnSetCellValue = [&](TKelVirtualGridLine& linie, int c, const TKelValoareDate& v) {
            primite.emplace_back(RandDe(linie), c, v.Tip(), v.Valoare());
        };
        // Gives the grid focus first, so the check that focus returns to it after Enter or Escape
        // is meaningful.
        grid->setFocus();
        grid->SelecteazaCelula(0, 1);
        ASSERT_TRUE(grid->IncepeEditarea());
        TKelTextEdit* editor = grid->Editor();
        // Numeric tags get a TKelNumEdit and strings a plain editor.
        EXPECT_EQ(qobject_cast<TKelNumEdit*>(editor) != nullptr, caz.numeric);
        EXPECT_TRUE(editor->hasFocus());
        QTest::keyClicks(editor, caz.tastat);
        // Moving focus to the other widget ends the edit, as the expected results show, and sends
        // the value like Enter does.
        if (caz.sfarsit == Sfarsit::Plecare)
            altul->setFocus();
        else
            QTest::keyClick(editor, caz.sfarsit == Sfarsit::Enter ? Qt::Key_Return : Qt::Key_Escape);

        EXPECT_EQ(grid->Editor(), nullptr);
        EXPECT_FALSE(editor->isVisible());
        if (caz.primita) {
            EXPECT_EQ(primite, (std::vector<std::tuple<int, int, Tip, QVariant>> {
                                   {1, 0, caz.primita->first, caz.primita->second}}));
        } else {
            EXPECT_TRUE(primite.empty());
        }
        // After Plecare the focus is on altul by design, so only Enter and Escape are checked.
        if (caz.sfarsit != Sfarsit::Plecare) {
            EXPECT_TRUE(grid->hasFocus()) << "the focus returns to the grid";
        }
    }
}

TEST_F(KelVirtualGridTest, AnotherWindowInFrontLeavesTheEditOpen)
{
    Umple(1, 1);
    grid->SetNrColoaneFixe(0);
    grid->OnPotEdita = [](TKelVirtualGridLine&, int, bool&) {};
    int primite = 0;
    grid->OnSetCellValue = [&](TKelVirtualGridLine&, int, const TKelValoareDate&) { ++primite; };
    grid->SelecteazaCelula(0, 0);
    ASSERT_TRUE(grid->IncepeEditarea());

    // A separate top-level window; becoming active takes the focus away, but unlike Plecare it
    // must neither close the edit nor send a value.
    QWidget alta;
    alta.show();
    alta.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&alta));
    EXPECT_NE(grid->Editor(), nullptr);
    EXPECT_EQ(primite, 0);
}

TEST_F(KelVirtualGridTest, DatesAndCellsWithoutValueHaveNoEditor)
{
    Umple(1, 1);
    grid->SetNrColoaneFixe(0);
    grid->OnPotEdita = [](TKelVirtualGridLine&, int, bool&) {};
    grid->SelecteazaCelula(0, 0);
    // A long date, an atAsk value and a value left unset must each refuse to open an editor.
    for (const Setare& setare : std::vector<Setare> {[](auto& v) { v.SetAsDataLung(QDate(2007, 3, 5)); },
                                                     [](auto& v) { v.SetAsAsk(); }, [](auto&) {}}) {
        // Captures the loop's reference, which stays valid while this iteration calls
        // IncepeEditarea.
        grid->OnGetCellValue = [&](TKelVirtualGridLine&, int, TKelValoareDate& v) { setare(v); };
        EXPECT_FALSE(grid->IncepeEditarea());
        EXPECT_EQ(grid->Editor(), nullptr);
    }
}

TEST_F(KelVirtualGridTest, LinesAreFreedWithTheGridOrWhenCleared)
{
    Umple(2, 5);
    // A current cell on the last row, so clearing must also reset the current row to -1.
    grid->SelecteazaCelula(1, 4);
    grid->StergeLiniile();
    // All five lines Umple added are freed by StergeLiniile.
    EXPECT_EQ(distruse, 5);
    EXPECT_EQ(grid->NrLinii(), 0);
    EXPECT_EQ(grid->RandCurent(), -1);

    grid->AdaugaLinie(std::make_unique<Linie>(0, &distruse));
    grid->AdaugaLinie(std::make_unique<Linie>(1, &distruse));
    // Linie(1) is the second line added, so its row is 1.
    EXPECT_EQ(RandDe(grid->Linie(1)), 1);
    // Deleting the grid must free its two remaining lines, bringing the count from 5 to 7.
    delete grid;
    EXPECT_EQ(distruse, 7);
}

}
