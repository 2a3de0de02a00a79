/*
 * Tests of the Kel text and number edits and of their shared style repository. The
 * colour-variation and repository tests only resolve colours against a palette. The fixture tests
 * place controls in a shown, active window and drive them with real key, mouse and focus events.
 * Positions are 1-based: the caret runs from 1 to the length plus one. Sel is a signed count of
 * characters from the caret, negative toward the left. The number edit keeps its value as text
 * with a comma as separator, and its getters and setters scale it to fixed numbers of decimals.
 * Painting is checked by grabbing the control and reading pixels.
 */
#include "common/EMerovat.h"
#include "controls/KelNumEdit.h"
#include "controls/KelTextEditStyleRepository.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A #rrggbb lowercase string without alpha, so colours compare as readable hex in the tables.
QString Rgb(const QColor& color)
{
    return color.name();
}

// Uses the Cold style's font. The repository test checks that every state uses the same family and
// size, so these metrics match any state.
QFontMetrics EditMetrics()
{
    return QFontMetrics(TKelTextEditStyleRepository::Shared().Cold.Font);
}

// Clips the area to the image, so a rectangle that reaches past the edge only reads pixels inside
// it. The colour must match exactly.
bool HasColor(const QImage& image, const QColor& color, const QRect& where)
{
    const QRect area = where & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

// A shown, active window holding the controls, so that they can take the focus.
class KelEditorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(500, 200);
        window.show();
        window.activateWindow();
        // Focus only moves inside an active window. Without it, the focus and keyboard tests would
        // see no focus changes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <class Edit>
    Edit* Make(const QString& text = {}, int width = 300)
    {
        // Each control is a child of the window, which owns and deletes it. The width is set
        // before the text because text that does not fit the width is refused.
        auto* edit = new Edit(&window);
        edit->resize(width, 24);
        edit->show();
        edit->SetText(text);
        return edit;
    }

    // The events of a control, in order: C change, U up, D down, L left, R right.
    void Record(TKelTextEdit* edit)
    {
        // Each log string is owned by `recorded` through a unique_ptr, so the pointer captured by
        // the lambdas stays valid for the whole test. Events reads the log of the last control
        // recorded.
        auto* events = new QString;
        recorded.emplace_back(events);
        QObject::connect(edit, &TKelTextEdit::OnChange, [events] { *events += u'C'; });
        QObject::connect(edit, &TKelTextEdit::OnUp, [events] { *events += u'U'; });
        QObject::connect(edit, &TKelTextEdit::OnDown, [events] { *events += u'D'; });
        QObject::connect(edit, &TKelTextEdit::OnLeft, [events] { *events += u'L'; });
        QObject::connect(edit, &TKelTextEdit::OnRight, [events] { *events += u'R'; });
    }
    const QString& Events() const { return *recorded.back(); }

    static void Mouse(QWidget* widget, QEvent::Type type, int x, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        // y = 12 is the vertical middle of the 24-pixel controls. Moves carry no button of their
        // own, while `buttons` says what is held, so a move with NoButton tests that no drag
        // happens.
        const QPointF at(x, 12);
        QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    QWidget window;
    std::vector<std::unique_ptr<QString>> recorded;
};

}

// Each variation shifts the RGB components by 20 (the "Lite" kinds) or 10 (the "LiteLite" kinds)
// and clamps them to 0..255. Worked example: cvLiteBlue lowers red and green, so base
// (100,150,200) becomes (80,130,200), #5082c8. Near black (5,10,15) becomes (0,0,15), because 5−20
// clamps to 0.
TEST(KelColorVariation, VariesEachComponentAndClampsIt)
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(100, 150, 200));
    const struct {
        TKelColorVariationEnum variation;
        const char* onBase;
        const char* onNearBlack;
        const char* onNearWhite;
    } cases[] = {
        {cvNoVariation, "#6496c8", "#050a0f", "#f5faff"},
        {cvLiteBlue, "#5082c8", "#00000f", "#e1e6ff"},
        {cvLiteGreen, "#5096b4", "#000a00", "#e1faeb"},
        {cvLiteRed, "#6482b4", "#050000", "#f5e6eb"},
        {cvLiteLiteBlue, "#5a8cc8", "#00000f", "#ebf0ff"},
        {cvLiteLiteGreen, "#5a96be", "#000a05", "#ebfaf5"},
        {cvLiteLiteRed, "#648cbe", "#050005", "#f5f0f5"},
        {cvLite, "#78aadc", "#191e23", "#ffffff"},
        {cvLiteLite, "#6ea0d2", "#0f1419", "#ffffff"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rgb(TKelColorVariation(QPalette::Base, c.variation).Resolved(palette)), c.onBase) << c.variation;
        EXPECT_EQ(Rgb(TKelColorVariation(QColor(5, 10, 15), c.variation).Resolved(palette)), c.onNearBlack) << c.variation;
        EXPECT_EQ(Rgb(TKelColorVariation(QColor(245, 250, 255), c.variation).Resolved(palette)), c.onNearWhite) << c.variation;
    }
    try {
        // 9 lies outside the enumeration. Resolved throws an EMerovat instead of returning a
        // colour.
        TKelColorVariation(QPalette::Base, static_cast<TKelColorVariationEnum>(9)).Resolved(palette);
        FAIL() << "an unknown variation was resolved";
    } catch (const EMerovat& e) {
        EXPECT_EQ(e.Mesaj(), "Don't know variation");
    }
}

TEST(KelTextEditStyleRepository, SixStylesOneForEachState)
{
    const auto& repository = TKelTextEditStyleRepository::Shared();
    // Shared always hands back the same object.
    EXPECT_EQ(&repository, &TKelTextEditStyleRepository::Shared());

    QPalette palette;
    palette.setColor(QPalette::Base, QColor(250, 250, 250));
    palette.setColor(QPalette::Button, QColor(200, 200, 200));
    palette.setColor(QPalette::Dark, QColor(120, 120, 120));
    palette.setColor(QPalette::Text, QColor(1, 2, 3));
    // The Cold background does not follow the palette passed to Resolved. It is the application
    // palette's Base with blue lowered by 5.
    QColor cold = QGuiApplication::palette().color(QPalette::Base);
    cold.setBlue(cold.blue() - 5);
    const struct {
        int state;
        const TKelTextEditStyle* style;
        QString background;
        const char* border;
        int borderWidth;
    } cases[] = {
        {0, &repository.ReadOnlyCold, "#dcdcdc", "#787878", 1},
        {1, &repository.ReadOnlyHover, "#c8b4b4", "#787878", 1},
        {2, &repository.ReadOnlyHot, "#c8bebe", "#787878", 1},
        {3, &repository.Cold, Rgb(cold), "#787878", 1},
        {4, &repository.Hover, "#e6fae6", "#647864", 1},
        {5, &repository.Hot, "#f0f0fa", "#000000", 2},
    };
    for (const auto& c : cases) {
        const TKelTextEditStyle& style = repository.ForState(c.state);
        EXPECT_EQ(&style, c.style) << c.state;
        EXPECT_EQ(Rgb(style.BkColor.Resolved(palette)), c.background) << c.state;
        EXPECT_EQ(Rgb(style.BorderColor.Resolved(palette)), c.border) << c.state;
        EXPECT_EQ(style.BorderWidth, c.borderWidth) << c.state;
        EXPECT_EQ(Rgb(style.FontColor.Resolved(palette)), "#010203") << c.state;
        EXPECT_EQ(style.Font.family(), "Arial") << c.state;
        EXPECT_EQ(style.Font.pointSize(), 9) << c.state;
    }
    // Any state outside 0..5 has no style and throws.
    for (int state : {-1, 6}) {
        try {
            repository.ForState(state);
            FAIL() << "state " << state << " has a style";
        } catch (const EMerovat& e) {
            EXPECT_EQ(e.Mesaj(), "Don't know state");
        }
    }
}

TEST_F(KelEditorsTest, NewControlDefaults)
{
    TKelTextEdit text;
    // A new text edit is editable and cold (state 3), with the caret before the first character
    // and nothing selected.
    EXPECT_EQ(text.size(), QSize(100, 24));
    EXPECT_EQ(text.FieldState(), 3);
    EXPECT_EQ(text.Caret(), 1);
    EXPECT_EQ(text.Sel(), 0);
    EXPECT_FALSE(text.KeepSelection());
    EXPECT_FALSE(text.RightAlignNonEdit());
    EXPECT_TRUE(text.AutoSelectOnEnter());
    EXPECT_EQ(text.cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(text.Version(), "Kel Controls 0.5");

    TKelNumEdit number;
    EXPECT_TRUE(number.RightAlignNonEdit());
    EXPECT_FALSE(number.NoDots());
    EXPECT_EQ(number.NrCifreDupaVirgula(), 2);
}

// Mouse entry raises cold to hover, and focus raises either one to hot. A hot field ignores the
// mouse, and losing focus returns it to cold. Read-only fields (0..2) mirror editable ones (3..5).
TEST_F(KelEditorsTest, FieldStateFollowsFocusAndMouse)
{
    auto* edit = Make<TKelTextEdit>();
    enum Event { Enter, Leave, FocusIn, FocusOut };
    const auto send = [&](Event event) {
        switch (event) {
        case Enter: {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), edit->mapToGlobal(QPointF(5, 5)));
            QApplication::sendEvent(edit, &enter);
            break;
        }
        case Leave: {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(edit, &leave);
            break;
        }
        case FocusIn: edit->setFocus(); break;
        case FocusOut: edit->clearFocus(); break;
        }
    };
    const struct {
        int from;
        Event event;
        int to;
    } cases[] = {
        {3, Enter, 4}, {4, Leave, 3}, {3, Leave, 3}, {4, FocusIn, 5}, {5, Enter, 5}, {5, Leave, 5}, {5, FocusOut, 3},
        {0, Enter, 1}, {1, Leave, 0}, {0, Leave, 0}, {1, FocusIn, 2}, {2, Enter, 2}, {2, Leave, 2}, {2, FocusOut, 0},
    };
    for (const auto& c : cases) {
        edit->clearFocus();
        // States 2 and 5 are the focused ones, so focus is given first to make the starting state
        // consistent with the control.
        if (c.from == 2 || c.from == 5)
            edit->setFocus();
        edit->SetFieldState(c.from);
        send(c.event);
        EXPECT_EQ(edit->FieldState(), c.to) << c.from << " event " << c.event;
    }

    try {
        // The refused value leaves the state where the last case put it, which is 0.
        edit->SetFieldState(6);
        FAIL() << "state 6 was taken";
    } catch (const EMerovat& e) {
        EXPECT_EQ(e.Mesaj(), "Don't know state");
    }
    EXPECT_EQ(edit->FieldState(), 0);
}

TEST_F(KelEditorsTest, SettingTheText)
{
    auto* edit = Make<TKelTextEdit>("start", 100);
    Record(edit);
    edit->SetCaret(2);
    edit->SetSel(2);

    // A new text puts the caret after its end (8 characters, so caret 9), clears the selection and
    // signals one change.
    edit->SetText("new text");
    EXPECT_EQ(edit->Text(), "new text");
    EXPECT_EQ(edit->Caret(), 9);
    EXPECT_EQ(edit->Sel(), 0);
    EXPECT_EQ(Events(), "C");

    edit->SetCaret(3);
    // Setting the same text again changes nothing and signals nothing.
    edit->SetText("new text");
    EXPECT_EQ(edit->Caret(), 3) << "the same text changes nothing";
    // Forty Ws are wider than 100 pixels, so the text is refused without a change signal.
    edit->SetText(QString(40, u'W'));
    EXPECT_EQ(edit->Text(), "new text") << "a text that does not fit is refused";
    EXPECT_EQ(edit->Caret(), 3);
    EXPECT_EQ(Events(), "C");

    // The text must leave 8 pixels beside it.
    QString fits;
    // Grows the longest run of Ws that still leaves 8 pixels spare. One more W crosses the limit
    // and is refused.
    while (EditMetrics().horizontalAdvance(fits + u'W') + 8 < edit->width())
        fits += u'W';
    edit->SetText(fits + u'W');
    EXPECT_EQ(edit->Text(), "new text");
    edit->SetText(fits);
    EXPECT_EQ(edit->Text(), fits);

    // At full width, typed and pasted characters are dropped, while Backspace still removes one.
    QTest::keyClick(edit, 'W');
    EXPECT_EQ(edit->Text(), fits) << "nothing more can be typed";
    QGuiApplication::clipboard()->setText("W");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), fits) << "nor pasted";
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), fits.chopped(1));
}

TEST_F(KelEditorsTest, ReplacingTheSelection)
{
    auto* edit = Make<TKelTextEdit>("one two three");
    Record(edit);
    // Worked example: caret 8 with Sel −3 covers "two" in "one two three". Replacing it with "22"
    // leaves the caret after the insert, at 7.
    const struct {
        int caret, sel;
        QString replacement;
        const char* text;
        int caretAfter;
        const char* events;
    } cases[] = {
        {5, 3, "2", "one 2 three", 6, "C"},
        {8, -3, "22", "one 22 three", 7, "C"},
        {1, 0, ">", ">one two three", 2, "C"},
        {15, 0, "!", "one two three!", 15, "C"},
        {5, 3, "two", "one two three", 5, ""},
        {1, 0, QString(60, u'W'), "one two three", 1, ""},
    };
    for (const auto& c : cases) {
        edit->SetText("one two three");
        recorded.back()->clear();
        edit->SetCaret(c.caret);
        edit->SetSel(c.sel);
        edit->ReplaceSelection(c.replacement);
        EXPECT_EQ(edit->Text(), c.text) << c.replacement.toStdString();
        EXPECT_EQ(edit->Caret(), c.caretAfter) << c.replacement.toStdString();
        EXPECT_EQ(Events(), c.events) << c.replacement.toStdString();
    }
}

// With Shift, the caret stays put and Sel moves the other end. Worked example: from caret 3 in
// "abc def", Shift+End selects 5 characters (to position 8). Shift+Insert pastes, Shift+Delete
// cuts, Ctrl+Delete copies and Ctrl+C copies. Left at the start and Right at the end signal L and
// R, while Up and Down always signal.
TEST_F(KelEditorsTest, KeyTable)
{
    auto* edit = Make<TKelTextEdit>();
    Record(edit);
    constexpr auto Shift = Qt::ShiftModifier;
    constexpr auto Ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers None;
    const struct {
        int caret, sel;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        int caretAfter, selAfter;
        const char* events;
        const char* clipboard;
    } cases[] = {
        // text "abc def", clipboard "XY" before each key
        {3, 0, Qt::Key_End, Shift, "abc def", 3, 5, "", "XY"},
        {5, 0, Qt::Key_Home, Shift, "abc def", 5, -4, "", "XY"},
        {3, 0, Qt::Key_Left, Shift, "abc def", 3, -1, "", "XY"},
        {1, 0, Qt::Key_Left, Shift, "abc def", 1, 0, "", "XY"},
        {3, 2, Qt::Key_Left, Shift, "abc def", 3, 1, "", "XY"},
        {3, 0, Qt::Key_Right, Shift, "abc def", 3, 1, "", "XY"},
        {3, 5, Qt::Key_Right, Shift, "abc def", 3, 5, "", "XY"},
        {1, 3, Qt::Key_Insert, Shift, "XY def", 3, 0, "C", "XY"},
        {5, 3, Qt::Key_Delete, Shift, "abc ", 5, 0, "C", "def"},
        {3, 0, Qt::Key_Up, Shift, "abc def", 3, 0, "", "XY"},
        {7, 1, Qt::Key_Left, Ctrl, "abc def", 5, 0, "", "XY"},
        {1, 2, Qt::Key_Right, Ctrl, "abc def", 4, 0, "", "XY"},
        {1, 3, Qt::Key_Delete, Ctrl, "abc def", 1, 3, "", "abc"},
        {8, -3, Qt::Key_C, Ctrl, "abc def", 8, -3, "", "def"},
        {3, 0, Qt::Key_C, Ctrl, "abc def", 3, 0, "", "XY"},
        {4, 0, Qt::Key_V, Ctrl, "abcXY def", 6, 0, "C", "XY"},
        {2, 2, Qt::Key_X, Ctrl, "a def", 2, 0, "C", "bc"},
        {3, 1, Qt::Key_Home, Ctrl, "abc def", 3, 1, "", "XY"},
        {3, 0, Qt::Key_A, Ctrl, "abc def", 3, 0, "", "XY"},
        {8, 0, Qt::Key_Left, Ctrl | Shift, "abc def", 8, -3, "", "XY"},
        {8, -3, Qt::Key_Left, Ctrl | Shift, "abc def", 8, -7, "", "XY"},
        {1, 0, Qt::Key_Right, Ctrl | Shift, "abc def", 1, 3, "", "XY"},
        {3, 0, Qt::Key_Backspace, None, "ac def", 2, 0, "C", "XY"},
        {8, 0, Qt::Key_Backspace, None, "abc de", 7, 0, "C", "XY"},
        {1, 0, Qt::Key_Backspace, None, "abc def", 1, 0, "", "XY"},
        {2, 2, Qt::Key_Backspace, None, "a def", 2, 0, "C", "XY"},
        {3, 0, Qt::Key_Delete, None, "ab def", 3, 0, "C", "XY"},
        {8, 0, Qt::Key_Delete, None, "abc def", 8, 0, "", "XY"},
        {8, -2, Qt::Key_Delete, None, "abc d", 6, 0, "C", "XY"},
        {3, 2, Qt::Key_End, None, "abc def", 8, 0, "", "XY"},
        {3, 2, Qt::Key_Home, None, "abc def", 1, 0, "", "XY"},
        {3, 0, Qt::Key_Left, None, "abc def", 2, 0, "", "XY"},
        {1, 0, Qt::Key_Left, None, "abc def", 1, 0, "L", "XY"},
        {3, 2, Qt::Key_Left, None, "abc def", 3, 0, "", "XY"},
        {3, 0, Qt::Key_Up, None, "abc def", 2, 0, "U", "XY"},
        {1, 0, Qt::Key_Up, None, "abc def", 1, 0, "U", "XY"},
        {3, -2, Qt::Key_Up, None, "abc def", 3, 0, "U", "XY"},
        {3, 0, Qt::Key_Right, None, "abc def", 4, 0, "", "XY"},
        {8, 0, Qt::Key_Right, None, "abc def", 8, 0, "R", "XY"},
        {5, -2, Qt::Key_Right, None, "abc def", 5, 0, "", "XY"},
        {3, 0, Qt::Key_Down, None, "abc def", 4, 0, "D", "XY"},
        {8, 0, Qt::Key_Down, None, "abc def", 8, 0, "D", "XY"},
        {1, 3, Qt::Key_X, None, "x def", 2, 0, "C", "XY"},
        {3, 0, Qt::Key_Escape, None, "abc def", 3, 0, "", "XY"},
    };
    for (const auto& c : cases) {
        // The clipboard and the text are reset for each row, so the rows do not depend on each
        // other.
        QGuiApplication::clipboard()->setText("XY");
        edit->SetText("abc def");
        edit->SetCaret(c.caret);
        edit->SetSel(c.sel);
        recorded.back()->clear();
        QTest::keyClick(edit, c.key, c.modifiers);
        const auto row = QStringLiteral("key %1 modifiers %2 at %3/%4")
                             .arg(QKeySequence(c.key).toString())
                             .arg(int(c.modifiers))
                             .arg(c.caret)
                             .arg(c.sel)
                             .toStdString();
        EXPECT_EQ(edit->Text(), c.text) << row;
        EXPECT_EQ(edit->Caret(), c.caretAfter) << row;
        EXPECT_EQ(edit->Sel(), c.selAfter) << row;
        EXPECT_EQ(Events(), c.events) << row;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboard) << row;
    }
    edit->SetText("abc");
    // Shift with a printable character types it, rather than acting as a selection key.
    QTest::keyClick(edit, 'A', Qt::ShiftModifier);
    EXPECT_EQ(edit->Text(), "abcA") << "Shift with a character types it";
}

// Ctrl+Left goes to the start of the current or previous word, and Ctrl+Right goes to a word's
// end. Commas, dots, tabs, newlines and carriage returns separate words like spaces do. Empty text
// stays at 1.
TEST_F(KelEditorsTest, WordRules)
{
    auto* edit = Make<TKelTextEdit>();
    const struct {
        const char* text;
        int position;
        int wordStart;
        int wordEnd;
    } cases[] = {
        {"abc def", 1, 1, 4},
        {"abc def", 3, 1, 8},  // just before the last character of a word: the end of the next word
        {"abc def", 4, 1, 8},
        {"abc def", 5, 1, 8},
        {"abc def", 6, 5, 8},
        {"abc def", 8, 5, 8},
        {"ab, cd.ef", 3, 1, 7},
        {"ab, cd.ef", 5, 1, 7},
        {"ab, cd.ef", 8, 5, 10},
        {"ab, cd.ef", 10, 8, 10},
        {"a\tb\nc\rd", 3, 1, 6},
        {"a\tb\nc\rd", 8, 7, 8},
        {"   ", 1, 1, 4},
        {"   ", 4, 1, 4},
        {"", 1, 1, 1},
    };
    for (const auto& c : cases) {
        edit->SetText(c.text);
        edit->SetCaret(c.position);
        QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier);
        EXPECT_EQ(edit->Caret(), c.wordStart) << c.text << " from " << c.position;
        edit->SetCaret(c.position);
        QTest::keyClick(edit, Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(edit->Caret(), c.wordEnd) << c.text << " from " << c.position;
    }
}

TEST_F(KelEditorsTest, PositionFromX)
{
    auto* edit = Make<TKelTextEdit>("WiW");
    const QFontMetrics metrics = EditMetrics();
    // The text starts 4 pixels in from the left edge. A click left of it counts as the end of the
    // text.
    const int w1 = metrics.horizontalAdvance("W"), w2 = metrics.horizontalAdvance("Wi"), w3 = metrics.horizontalAdvance("WiW");
    const struct {
        const char* where;
        int x;
        int position;
    } cases[] = {
        {"left edge", 0, 4},
        {"in the margin", 3, 4},
        {"text start", 4, 1},
        {"first quarter of W", 4 + w1 / 4, 1},
        {"last quarter of W", 4 + w1 * 3 / 4, 2},
        {"between W and i", 4 + w1, 2},
        {"start of the last W", 4 + w2 + 1, 3},
        {"end of the last W", 4 + w3 - 1, 4},
        {"text end", 4 + w3, 4},
        {"past the text", 4 + w3 + 20, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(edit->PositionFromX(c.x), c.position) << c.where;
    edit->SetText("");
    // On empty text every x gives position 1.
    EXPECT_EQ(edit->PositionFromX(10), 1);
}

TEST_F(KelEditorsTest, FocusPreparesTheTextForTyping)
{
    auto* edit = Make<TKelTextEdit>("hello");
    edit->SetCaret(3);
    // Tab focus on an editable text selects all of it from caret 1 (Sel 5 for "hello"), so the
    // first key typed replaces everything.
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->FieldState(), 5);
    EXPECT_EQ(edit->Caret(), 1);
    EXPECT_EQ(edit->Sel(), 5);
    QTest::keyClicks(edit, "ok");
    EXPECT_EQ(edit->Text(), "ok") << "the first character replaces the whole text";

    edit->clearFocus();
    edit->SetAutoSelectOnEnter(false);
    edit->SetCaret(1);
    edit->setFocus(Qt::TabFocusReason);
    // With auto-select off, focus puts the caret after the end of the text ("ok", so 3) and
    // selects nothing.
    EXPECT_EQ(edit->Caret(), 3);
    EXPECT_EQ(edit->Sel(), 0);

    edit->clearFocus();
    edit->SetFieldState(0);
    edit->SetCaret(2);
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->FieldState(), 2);
    EXPECT_EQ(edit->Caret(), 2) << "a read-only text is left as it is";
}

TEST_F(KelEditorsTest, MouseSetsCaretAndSelection)
{
    auto* edit = Make<TKelTextEdit>("abcdef");
    const QFontMetrics metrics = EditMetrics();
    // Pixel offsets of the boundaries after "ab" (position 3) and after "abcde" (position 6),
    // measured from the 4-pixel margin.
    const int afterB = 4 + metrics.horizontalAdvance("ab"), afterE = 4 + metrics.horizontalAdvance("abcde");

    Mouse(edit, QEvent::MouseButtonPress, afterB);
    EXPECT_TRUE(edit->hasFocus());
    // The first press on an unfocused control only gives it the focus, and the focus selects all 6
    // characters.
    EXPECT_EQ(edit->Caret(), 1) << "the first press only gives the focus";
    EXPECT_EQ(edit->Sel(), 6);
    Mouse(edit, QEvent::MouseButtonRelease, afterB, Qt::NoButton);

    Mouse(edit, QEvent::MouseButtonPress, afterB);
    EXPECT_EQ(edit->Caret(), 3);
    EXPECT_EQ(edit->Sel(), 0);
    // Dragging to after "abcde" selects 3 characters from caret 3.
    Mouse(edit, QEvent::MouseMove, afterE);
    EXPECT_EQ(edit->Sel(), 3);
    Mouse(edit, QEvent::MouseMove, -5);
    EXPECT_EQ(edit->Sel(), 3) << "moves outside the control are not its own";
    // x = 1 lies in the left margin, which counts as the end of the text (position 7). Sel becomes
    // 7 − 3 = 4.
    Mouse(edit, QEvent::MouseMove, 1);
    EXPECT_EQ(edit->Sel(), 4) << "in the left margin: the end of the text";
    Mouse(edit, QEvent::MouseButtonRelease, 1, Qt::NoButton);
    Mouse(edit, QEvent::MouseMove, afterB, Qt::NoButton);
    EXPECT_EQ(edit->Sel(), 4) << "no button held";

    // A press in the margin puts the caret after the end of the text.
    Mouse(edit, QEvent::MouseButtonPress, 2);
    EXPECT_EQ(edit->Caret(), 7);
    EXPECT_EQ(edit->Sel(), 0);
}

TEST_F(KelEditorsTest, EnterMovesToTheNextControlInTabOrder)
{
    auto* first = Make<TKelTextEdit>();
    auto* last = Make<TKelTextEdit>();
    auto* disabled = Make<TKelTextEdit>();
    auto* label = new QLabel("label", &window);
    auto* second = Make<TKelTextEdit>();
    disabled->setEnabled(false);
    // The tab chain runs first → label → disabled → second → last. Enter and Return skip the
    // label, which takes no focus, and the disabled control.
    QWidget::setTabOrder(first, label);
    QWidget::setTabOrder(label, disabled);
    QWidget::setTabOrder(disabled, second);
    QWidget::setTabOrder(second, last);

    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Enter);
    EXPECT_TRUE(last->hasFocus());
    QTest::keyClick(last, Qt::Key_Return);
    EXPECT_TRUE(last->hasFocus()) << "the last control keeps the focus";
}

// A comma is the separator and a dot is turned into one. A minus is allowed only at the start, and
// at most one separator. The decimals may not exceed NrCifreDupaVirgula. Each case starts from
// "7", so a refusal shows as "7" left in place.
TEST_F(KelEditorsTest, NumericAcceptance)
{
    auto* edit = Make<TKelNumEdit>("", 400);
    const QString digits16(16, u'1');
    const struct {
        QString candidate;
        int decimals;
        QString accepted;  // empty: refused
    } cases[] = {
        {"9,5", 2, "9,5"},
        {"9.5", 2, "9,5"},
        {".5", 2, ",5"},
        {"-12,34", 2, "-12,34"},
        {"-", 2, "-"},
        {",", 2, ","},
        {"12a", 2, ""},
        {"1 2", 2, ""},
        {"+1", 2, ""},
        {"5-", 2, ""},
        {"--5", 2, ""},
        {"-5-", 2, ""},
        {"1,2,3", 2, ""},
        {"1.2,3", 2, ""},
        {"1..2", 2, ""},
        {"1,234", 2, ""},
        {"1,234", 3, "1,234"},
        {"1,", 0, "1,"},
        {"1,2", 0, ""},
        {digits16 + "1", 2, digits16 + "1"},
        {digits16 + "11", 2, ""},
        {"-" + digits16, 2, "-" + digits16},
        {"-" + digits16 + "1", 2, ""},
        {digits16 + ",1", 2, digits16 + ",1"},
        {digits16 + ".12", 2, ""},
    };
    for (const auto& c : cases) {
        edit->SetText("7");
        edit->SetNrCifreDupaVirgula(c.decimals);
        edit->SetText(c.candidate);
        EXPECT_EQ(edit->Text(), c.accepted.isEmpty() ? "7" : c.accepted) << c.candidate.toStdString();
    }
    edit->SetText("");
    EXPECT_EQ(edit->Text(), "");
}

// When typing, a key that would break the rules is dropped on its own while the rest is kept.
// Worked example: "9,555" stops at two decimals ("9,55"), and "1-2" loses its minus because the
// minus is not at the start.
TEST_F(KelEditorsTest, TypingANumber)
{
    auto* edit = Make<TKelNumEdit>();
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {
        {"9.5", "9,5"},
        {"9,555", "9,55"},
        {"1,2,3", "1,23"},
        {"1-2", "12"},
        {"-1.5", "-1,5"},
        {"1x2", "12"},
    };
    for (const auto& c : cases) {
        edit->SetText("");
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->Text(), c.text) << c.typed;
    }
    edit->SetText("9,5");
    // 9,5 gives 950 in hundredths and 95000 in ten-thousandths.
    EXPECT_EQ(edit->CuDouaZecimale(), 950);
    EXPECT_EQ(edit->AsCurrency(), 95000);
}

// Values are read truncated toward zero. Worked example: "1,2345" gives 123 hundredths, 12345
// ten-thousandths, 12300 for four decimals cut to two, and 1 with no decimals. "-0,5" gives 0
// whole units. An empty text or a lone "-" reads as 0.
TEST_F(KelEditorsTest, ReadingNumericValues)
{
    auto* edit = Make<TKelNumEdit>("", 400);
    // Four decimals are needed so that "1,2345" is accepted by the ASSERT below.
    edit->SetNrCifreDupaVirgula(4);
    const struct {
        const char* text;
        qint64 cuDoua, cuPatru, cuDoiPatru, faraZecimale;
    } cases[] = {
        {"", 0, 0, 0, 0},
        {"9", 900, 90000, 90000, 9},
        {"9,6", 960, 96000, 96000, 9},
        {"9,63", 963, 96300, 96300, 9},
        {"1,2345", 123, 12345, 12300, 1},
        {"-5,5", -550, -55000, -55000, -5},
        {"-0,5", -50, -5000, -5000, 0},
        {",5", 50, 5000, 5000, 0},
        {"7,", 700, 70000, 70000, 7},
        {"-", 0, 0, 0, 0},
        {"12345678901234", 1234567890123400, 123456789012340000, 123456789012340000, 12345678901234},
    };
    for (const auto& c : cases) {
        edit->SetText(c.text);
        ASSERT_EQ(edit->Text(), c.text);
        EXPECT_EQ(edit->CuDouaZecimale(), c.cuDoua) << c.text;
        EXPECT_EQ(edit->CuPatruZecimale(), c.cuPatru) << c.text;
        EXPECT_EQ(edit->CuDoiPatruZecimale(), c.cuDoiPatru) << c.text;
        EXPECT_EQ(edit->FaraZecimale(), c.faraZecimale) << c.text;
        EXPECT_EQ(edit->AsCurrency(), c.cuPatru) << c.text;
    }

    // Seventeen digits pass the rules but make too large a number of hundredths.
    edit->SetText(QString(17, u'9'));
    EXPECT_EQ(edit->FaraZecimale(), 99999999999999999);
    EXPECT_THROW(edit->CuDouaZecimale(), EMerovat);
    EXPECT_THROW(edit->CuPatruZecimale(), EMerovat);
    EXPECT_THROW(edit->AsCurrency(), EMerovat);
}

// Setters write the value scaled back into text. Worked example: with two decimals, 900 hundredths
// becomes "9" but 960 becomes "9,60". AsCurrency always shows NrCifreDupaVirgula decimals and
// drops extra digits, so 95099 becomes "9,50". A value that needs more decimals than allowed is
// refused and leaves "7".
TEST_F(KelEditorsTest, WritingNumericValues)
{
    auto* edit = Make<TKelNumEdit>("", 400);
    using Setter = void (TKelNumEdit::*)(qint64);
    const struct {
        Setter set;
        const char* property;
        qint64 value;
        int decimals;
        const char* text;  // "7": refused, the text stays
    } cases[] = {
        {&TKelNumEdit::SetCuDouaZecimale, "CuDouaZecimale", 963, 2, "9,63"},
        {&TKelNumEdit::SetCuDouaZecimale, "CuDouaZecimale", 960, 2, "9,60"},
        {&TKelNumEdit::SetCuDouaZecimale, "CuDouaZecimale", 900, 2, "9"},
        {&TKelNumEdit::SetCuDouaZecimale, "CuDouaZecimale", 905, 2, "9,05"},
        {&TKelNumEdit::SetCuDouaZecimale, "CuDouaZecimale", 0, 2, "0"},
        {&TKelNumEdit::SetCuDouaZecimale, "CuDouaZecimale", -550, 2, "-5,50"},
        {&TKelNumEdit::SetCuDouaZecimale, "CuDouaZecimale", -50, 2, "-0,50"},
        {&TKelNumEdit::SetCuPatruZecimale, "CuPatruZecimale", 95000, 4, "9,5000"},
        {&TKelNumEdit::SetCuPatruZecimale, "CuPatruZecimale", 90005, 4, "9,0005"},
        {&TKelNumEdit::SetCuPatruZecimale, "CuPatruZecimale", 90000, 2, "9"},
        {&TKelNumEdit::SetCuPatruZecimale, "CuPatruZecimale", 95000, 2, "7"},
        {&TKelNumEdit::SetCuDoiPatruZecimale, "CuDoiPatruZecimale", 95099, 2, "9,50"},
        {&TKelNumEdit::SetCuDoiPatruZecimale, "CuDoiPatruZecimale", 90000, 2, "9"},
        {&TKelNumEdit::SetFaraZecimale, "FaraZecimale", 42, 2, "42"},
        {&TKelNumEdit::SetFaraZecimale, "FaraZecimale", -3, 2, "-3"},
        {&TKelNumEdit::SetAsCurrency, "AsCurrency", 96000, 2, "9,60"},
        {&TKelNumEdit::SetAsCurrency, "AsCurrency", 100000, 2, "10,00"},
        {&TKelNumEdit::SetAsCurrency, "AsCurrency", -5000, 2, "-0,50"},
        {&TKelNumEdit::SetAsCurrency, "AsCurrency", 0, 2, "0,00"},
        {&TKelNumEdit::SetAsCurrency, "AsCurrency", 95099, 2, "9,50"},
        {&TKelNumEdit::SetAsCurrency, "AsCurrency", -10, 2, "-0,00"},
        {&TKelNumEdit::SetAsCurrency, "AsCurrency", 96000, 1, "7"},
    };
    for (const auto& c : cases) {
        // Each case starts from "7" under two decimals, then switches to its own count of
        // decimals.
        edit->SetNrCifreDupaVirgula(2);
        edit->SetText("7");
        edit->SetNrCifreDupaVirgula(c.decimals);
        (edit->*c.set)(c.value);
        EXPECT_EQ(edit->Text(), c.text) << c.property << " " << c.value;
    }
    edit->SetNrCifreDupaVirgula(4);
    // With four decimals, writing and reading ten-thousandths gives back the same value, negatives
    // included.
    for (qint64 value : {0LL, 1LL, -1LL, 95000LL, -123456789LL}) {
        edit->SetCuPatruZecimale(value);
        EXPECT_EQ(edit->CuPatruZecimale(), value);
    }
}

TEST_F(KelEditorsTest, PaintsTheStyleOfItsState)
{
    auto* edit = Make<TKelTextEdit>("", 100);
    for (int state = 0; state <= 5; ++state) {
        edit->SetFieldState(state);
        const TKelTextEditStyle& style = TKelTextEditStyleRepository::Shared().ForState(state);
        const QImage image = edit->grab().toImage();
        // On the 100×24 control, (50,12) is inside the background, and (50,0) and (99,12) lie on
        // the top and right borders.
        EXPECT_EQ(Rgb(image.pixelColor(50, 12)), Rgb(style.BkColor.Resolved(edit->palette()))) << state;
        EXPECT_EQ(Rgb(image.pixelColor(50, 0)), Rgb(style.BorderColor.Resolved(edit->palette()))) << state;
        EXPECT_EQ(Rgb(image.pixelColor(99, 12)), Rgb(style.BorderColor.Resolved(edit->palette()))) << state;
    }
    edit->SetFieldState(3);
    // A disabled control with the Button background role paints the palette's Button colour
    // instead of its style's background.
    edit->setEnabled(false);
    edit->setBackgroundRole(QPalette::Button);
    EXPECT_EQ(Rgb(edit->grab().toImage().pixelColor(50, 12)), Rgb(edit->palette().color(QPalette::Button)))
        << "a disabled control coloured as a button face";
}

TEST_F(KelEditorsTest, PaintsTheSelectionAndTheCaret)
{
    auto* edit = Make<TKelTextEdit>("MMMM", 100);
    const QColor highlight = edit->palette().color(QPalette::Highlight);
    const QColor keptHighlight = TKelColorVariation(QPalette::Highlight, cvLiteBlue).Resolved(edit->palette());
    const int textEnd = 4 + EditMetrics().horizontalAdvance("MMMM");
    const QRect selection(4, 4, textEnd - 4, 16);

    edit->setFocus();
    // Focus with auto-select selected all four characters.
    ASSERT_EQ(edit->Sel(), 4);
    QImage image = edit->grab().toImage();
    EXPECT_TRUE(HasColor(image, highlight, selection));
    // The highlight covers rows 4 to 19 only, leaving the rows just under the border free.
    EXPECT_FALSE(HasColor(image, highlight, QRect(4, 1, textEnd - 4, 2))) << "two pixels kept free above";

    edit->clearFocus();
    image = edit->grab().toImage();
    // Without focus the selection is not drawn at all, unless KeepSelection is set. It is then
    // drawn in the cvLiteBlue variant of Highlight.
    EXPECT_FALSE(HasColor(image, highlight, selection));
    EXPECT_FALSE(HasColor(image, keptHighlight, selection));

    edit->SetKeepSelection(true);
    EXPECT_TRUE(HasColor(edit->grab().toImage(), keptHighlight, selection));

    // The caret: 2 pixels wide, 6 pixels shorter than the control, from y = 3, at the active end.
    edit->SetAutoSelectOnEnter(false);
    edit->setFocus();
    image = edit->grab().toImage();
    const QColor ink = edit->palette().color(QPalette::Text);
    for (int y : {3, 12, 20}) {
        EXPECT_EQ(image.pixelColor(textEnd, y), ink) << y;
        EXPECT_EQ(image.pixelColor(textEnd + 1, y), ink) << y;
    }
    // The caret's two columns stop at rows 3 and 20, and the column to their right stays clear.
    EXPECT_NE(image.pixelColor(textEnd, 2), ink);
    EXPECT_NE(image.pixelColor(textEnd, 21), ink);
    EXPECT_NE(image.pixelColor(textEnd + 2, 12), ink);
}

// At rest a number is right-aligned 4 pixels from the right edge. Blue ticks mark thousands after
// "1" and after "1234" in "1234567", but not after "12". A red mark sits at the comma, and
// negative numbers are drawn red. NoDots removes all the marks, and focus switches to left
// alignment. A pixel with lightness below 160 counts as ink.
TEST_F(KelEditorsTest, NumberMarks)
{
    auto* edit = Make<TKelNumEdit>("", 150);
    const QFontMetrics metrics = EditMetrics();
    const QColor red(Qt::red), blue(Qt::blue);
    const auto left = [&](const QString& text) { return edit->width() - 4 - metrics.horizontalAdvance(text); };
    const auto inkIn = [&](const QImage& image, const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y).lightness() < 160)
                    return true;
        return false;
    };

    edit->SetText("1234567,5");
    QImage image = edit->grab().toImage();
    const int x0 = left("1234567,5");
    EXPECT_TRUE(inkIn(image, QRect(edit->width() - 12, 4, 8, 16))) << "right aligned at rest";
    EXPECT_FALSE(inkIn(image, QRect(4, 4, x0 - 6, 16)));
    for (const char* prefix : {"1", "1234"}) {
        const int x = x0 + metrics.horizontalAdvance(prefix);
        EXPECT_TRUE(HasColor(image, blue, QRect(x, 12, 1, 12))) << "tick after " << prefix;
    }
    EXPECT_FALSE(HasColor(image, blue, QRect(x0 + metrics.horizontalAdvance("12"), 0, 1, 24)));
    const int comma = x0 + metrics.horizontalAdvance("1234567") + metrics.horizontalAdvance(",") / 2;
    EXPECT_TRUE(HasColor(image, red, QRect(comma, 12, 1, 1)));
    EXPECT_TRUE(HasColor(image, red, QRect(comma, 20, 1, 1)));
    EXPECT_FALSE(HasColor(image, red, QRect(comma, 21, 1, 3)));
    EXPECT_FALSE(HasColor(image, red, QRect(comma + 1, 0, 10, 24))) << "a positive number is not red";

    edit->SetText("-123");
    image = edit->grab().toImage();
    EXPECT_TRUE(HasColor(image, red, QRect(left("-123"), 4, 50, 16))) << "a negative number is red";
    EXPECT_FALSE(HasColor(image, blue, QRect(0, 0, 150, 24))) << "no tick after a lone minus";

    edit->SetNoDots(true);
    edit->SetText("1234567,5");
    image = edit->grab().toImage();
    EXPECT_FALSE(HasColor(image, blue, image.rect()));
    EXPECT_FALSE(HasColor(image, red, image.rect()));

    edit->setFocus();
    EXPECT_TRUE(inkIn(edit->grab().toImage(), QRect(4, 4, 8, 16))) << "left aligned while editing";
}

int main(int argc, char* argv[])
{
    // Runs without a display unless a platform is already chosen in the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication must exist before any test creates widgets or touches the clipboard.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
