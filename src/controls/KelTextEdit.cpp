/*
 * A one-line text field drawn by hand, with its own caret, selection, keys and clipboard.
 * Positions are 1-based: caret_ runs from 1, before the first character, to size+1, after the
 * last. sel_ is a signed count from the caret, so the selection lies between caret_ and
 * caret_+sel_. Every change of text goes through AcceptText, which a derived class may tighten and
 * rewrite, and then emits OnChange. Arrow keys at the ends emit OnLeft, OnRight, OnUp and OnDown
 * so the owner can move elsewhere.
 */
#include "controls/KelTextEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMimeData>
#include <QPainter>

namespace {

bool IsSeparator(QChar c)
{
    // Tab, line breaks, space, comma and period end a word for the Ctrl+arrow moves.
    return QStringView(u"\t\n\r ,.").contains(c);
}

}

TKelTextEdit::TKelTextEdit(QWidget* parent)
    : TKelFieldBasedControl(parent)
{
    // Tab brings the focus; a click brings it through mousePressEvent, which must know
    // whether the control had the focus before.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::IBeamCursor);
    // A default size; AcceptText measures against the width, so a narrower field refuses text
    // sooner.
    resize(100, 24);
}

void TKelTextEdit::SetText(const QString& text)
{
    QString candidate = text;
    // Refused text leaves the field unchanged, and a text equal to the current one emits no
    // OnChange.
    if (!AcceptText(candidate) || candidate == text_)
        return;
    text_ = candidate;
    // A new text puts the caret after its last character with nothing selected.
    SetCaretSel(text_.size() + 1, 0);
    emit OnChange();
}

void TKelTextEdit::SetCaret(int caret)
{
    SetCaretSel(caret, sel_);
}

void TKelTextEdit::SetSel(int sel)
{
    SetCaretSel(caret_, sel);
}

void TKelTextEdit::SetCaretSel(int caret, int sel)
{
    const int end = text_.size() + 1;
    caret_ = std::clamp(caret, 1, end);
    // Keeps caret_+sel_ between 1 and the end: for "abc" with the caret at 2, sel_ may run from -1
    // to 2.
    sel_ = std::clamp(sel, 1 - caret_, end - caret_);
    update();
}

void TKelTextEdit::SetKeepSelection(bool keep)
{
    keepSelection_ = keep;
    update();
}

void TKelTextEdit::SetRightAlignNonEdit(bool rightAlign)
{
    rightAlignNonEdit_ = rightAlign;
    update();
}

int TKelTextEdit::PositionFromX(int x) const
{
    // 4 is the left padding used while focused, the only time a click moves the caret.
    const int b = x - 4;
    const QFontMetrics metrics = Metrics();
    int widthLeft = 0;
    for (int k = 1; k <= text_.size(); ++k) {
        const int widthRight = metrics.horizontalAdvance(text_.left(k));
        // A click inside character k goes after it when nearer its right edge: for a character
        // spanning 10..20, b=16 gives k+1.
        if (widthLeft <= b && b <= widthRight)
            return b - widthLeft >= widthRight - b ? k + 1 : k;
        widthLeft = widthRight;
    }
    // Past the text's right edge the caret goes to the end.
    return text_.size() + 1;
}

void TKelTextEdit::ReplaceSelection(const QString& replacement)
{
    const QString before = Before();
    // The whole resulting text is checked, not just the replacement, so a paste that would not fit
    // is refused entirely.
    QString candidate = before + replacement + After();
    if (!AcceptText(candidate) || candidate == text_)
        return;
    text_ = candidate;
    // The caret lands right after the inserted text.
    SetCaretSel(before.size() + replacement.size() + 1, 0);
    emit OnChange();
}

bool TKelTextEdit::AcceptText(QString& candidate)
{
    // 8 leaves the 4-pixel padding on each side, and the text must fit strictly inside.
    return Metrics().horizontalAdvance(candidate) + 8 < width();
}

QFontMetrics TKelTextEdit::Metrics() const
{
    return QFontMetrics(Style().Font, this);
}

int TKelTextEdit::TextLeft() const
{
    if (rightAlignNonEdit_ && !Focused())
        return width() - 4 - Metrics().horizontalAdvance(text_);
    return 4;
}

int TKelTextEdit::TextTop() const
{
    // Centres the line of text vertically.
    return (height() - Metrics().height()) / 2;
}

QColor TKelTextEdit::TextColor() const
{
    return Style().FontColor.Resolved(palette());
}

void TKelTextEdit::Paint(QPainter& painter)
{
    TKelFieldBasedControl::Paint(painter);
    if (!text_.isEmpty())
        PaintText(painter);
    if (hasFocus()) {
        // The caret is drawn at the moving end of the selection, caret_+sel_.
        const int x = 4 + Metrics().horizontalAdvance(text_.left(caret_ + sel_ - 1));
        painter.fillRect(x, 3, 2, height() - 6, Style().FontColor.Resolved(palette()));
    }
}

void TKelTextEdit::PaintText(QPainter& painter)
{
    painter.save();
    // The clip keeps text off the outermost pixel.
    painter.setClipRect(rect().adjusted(1, 1, -1, -1));
    painter.setFont(Style().Font);
    const QFontMetrics metrics = Metrics();
    const int baseline = TextTop() + metrics.ascent();
    int x = TextLeft();
    const auto draw = [&](const QString& piece, const QColor& color) {
        painter.setPen(color);
        painter.drawText(x, baseline, piece);
        x += metrics.horizontalAdvance(piece);
    };

    draw(Before(), TextColor());
    const QString selected = Selected();
    // An unfocused field shows its selection only when KeepSelection is set, in a shifted
    // highlight colour.
    if (Focused() || keepSelection_) {
        const QColor background = Focused() ? palette().color(QPalette::Highlight)
                                            : TKelColorVariation(QPalette::Highlight, cvLiteBlue).Resolved(palette());
        const QRect area(x, 3, metrics.horizontalAdvance(selected), height() - 6);
        painter.save();
        // The extra clip keeps the highlighted text within the filled area.
        painter.setClipRect(area, Qt::IntersectClip);
        painter.fillRect(area, background);
        draw(selected, palette().color(QPalette::HighlightedText));
        painter.restore();
    } else {
        draw(selected, TextColor());
    }
    draw(After(), TextColor());
    painter.restore();
}

void TKelTextEdit::focusInEvent(QFocusEvent* event)
{
    // Only editable states (3 and above) reset caret and selection on entry; the base call
    // afterwards sets the focused state.
    if (FieldState() >= 3) {
        if (autoSelectOnEnter_)
            SetCaretSel(1, text_.size());
        else
            SetCaretSel(text_.size() + 1, 0);
    }
    TKelFieldBasedControl::focusInEvent(event);
}

void TKelTextEdit::keyPressEvent(QKeyEvent* event)
{
    // Alt and other modifiers are masked out of the chord, so Alt with an arrow acts as a plain
    // arrow.
    const Qt::KeyboardModifiers chord = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const int key = event->key();
    if (chord == Qt::ShiftModifier)
        ShiftKey(key);
    else if (chord == Qt::ControlModifier)
        CtrlKey(key);
    else if (chord == (Qt::ShiftModifier | Qt::ControlModifier))
        CtrlShiftKey(key);
    else
        PlainKey(key);

    // Every key stays with the control (Tab never gets here): Enter moves on, characters are typed.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Checked after the chord handlers, so Enter with any chord still moves the focus.
        FocusNextControl();
        return;
    }
    // Ctrl with a letter types nothing; AltGr, reported as Ctrl+Alt on some systems, does.
    if (chord.testFlag(Qt::ControlModifier) && !event->modifiers().testFlag(Qt::AltModifier))
        return;
    // Control characters are dropped; each printable character goes through ReplaceSelection on
    // its own, so each is checked and emits OnChange.
    for (const QChar c : event->text())
        if (c.unicode() > 31 && c.unicode() != 127)
            ReplaceSelection(c);
}

void TKelTextEdit::PlainKey(int key)
{
    switch (key) {
    case Qt::Key_Backspace:
        if (sel_ != 0) {
            ReplaceSelection({});
        } else {
            const int caret = caret_;
            // At caret 1 the text before is empty and chop removes nothing, so the text stays and
            // the caret clamps back to 1.
            QString candidate = Before();
            candidate.chop(1);
            candidate += After();
            // Checked here because SetText would refuse silently, and the caret must then stay
            // where it is.
            if (AcceptText(candidate)) {
                SetText(candidate);
                // SetText moved the caret to the end; this puts it one before where it was.
                SetCaretSel(caret - 1, 0);
            }
        }
        break;
    case Qt::Key_Delete:
        if (sel_ != 0) {
            ReplaceSelection({});
        } else {
            const QString before = Before();
            // At the end of the text nothing follows, the text is unchanged and only the caret is
            // reset.
            SetText(before + After().mid(1));
            SetCaretSel(before.size() + 1, 0);
        }
        break;
    case Qt::Key_End:
        SetCaretSel(text_.size() + 1, 0);
        break;
    case Qt::Key_Home:
        SetCaretSel(1, 0);
        break;
    case Qt::Key_Up:
        emit OnUp();
        // After telling the owner, Up also acts as Left.
        [[fallthrough]];
    case Qt::Key_Left:
        if (sel_ != 0) {
            // With a selection, Left or Right only collapses it onto caret_, without moving.
            SetSel(0);
        } else {
            // OnLeft is emitted only for Left at the start, never for Up.
            if (key == Qt::Key_Left && caret_ == 1)
                emit OnLeft();
            SetCaret(caret_ - 1);
        }
        break;
    case Qt::Key_Down:
        emit OnDown();
        [[fallthrough]];
    case Qt::Key_Right:
        if (sel_ != 0) {
            SetSel(0);
        } else {
            if (key == Qt::Key_Right && caret_ == text_.size() + 1)
                emit OnRight();
            SetCaret(caret_ + 1);
        }
        break;
    }
}

void TKelTextEdit::ShiftKey(int key)
{
    switch (key) {
    case Qt::Key_End:
        // Selects from the caret to the end; caret_ stays as the anchor.
        SetSel(text_.size() + 1 - caret_);
        break;
    case Qt::Key_Home:
        SetSel(1 - caret_);
        break;
    case Qt::Key_Left:
        // Moves the end of the selection one left while it is past the start.
        if (caret_ + sel_ >= 2)
            SetSel(sel_ - 1);
        break;
    case Qt::Key_Right:
        if (caret_ + sel_ <= text_.size())
            SetSel(sel_ + 1);
        break;
    case Qt::Key_Insert:
        // Shift+Insert pastes and Shift+Delete cuts, as well as Ctrl+V and Ctrl+X.
        Paste();
        break;
    case Qt::Key_Delete:
        Cut();
        break;
    }
}

void TKelTextEdit::CtrlKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        SetCaretSel(WordStartBefore(caret_), 0);
        break;
    case Qt::Key_Right:
        SetCaretSel(WordEndAfter(caret_), 0);
        break;
    case Qt::Key_Delete:
    // Ctrl+Delete copies, as Ctrl+C does.
    case Qt::Key_C:
        Copy();
        break;
    case Qt::Key_V:
        Paste();
        break;
    case Qt::Key_X:
        Cut();
        break;
    }
}

void TKelTextEdit::CtrlShiftKey(int key)
{
    if (key == Qt::Key_Left)
        SetSel(WordStartBefore(caret_ + sel_) - caret_);
    else if (key == Qt::Key_Right)
        SetSel(WordEndAfter(caret_ + sel_) - caret_);
}

void TKelTextEdit::Copy()
{
    const QString selected = Selected();
    // An empty selection leaves the clipboard as it was.
    if (!selected.isEmpty())
        QGuiApplication::clipboard()->setText(selected);
}

void TKelTextEdit::Cut()
{
    Copy();
    // With nothing selected neither the clipboard nor the text changes.
    ReplaceSelection({});
}

void TKelTextEdit::Paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The clipboard text is inserted whole, without the control-character filter used for typing;
    // only AcceptText screens it.
    if (data && data->hasText())
        ReplaceSelection(data->text());
}

// The first character of the word before position: back over separators, then over the word.
int TKelTextEdit::WordStartBefore(int position) const
{
    // Character i sits at text_[i-1]; in "ab cd" from 6 the walk goes back over "cd" and returns
    // 4.
    int i = position - 1;
    while (i >= 1 && IsSeparator(text_[i - 1]))
        --i;
    while (i >= 1 && !IsSeparator(text_[i - 1]))
        --i;
    return i + 1;
}

// The position after the word that follows: the search starts one character after position,
// so from just before the last character of a word it reaches the end of the next word.
int TKelTextEdit::WordEndAfter(int position) const
{
    // In "ab cd", from 1 the search starts at 2 and returns 3, the end of "ab"; from 3 it returns
    // 6.
    int i = std::max(1, std::min<int>(text_.size(), position + 1));
    while (i <= text_.size() && IsSeparator(text_[i - 1]))
        ++i;
    while (i <= text_.size() && !IsSeparator(text_[i - 1]))
        ++i;
    return i;
}

void TKelTextEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A click on an unfocused field only focuses it, so the selection set by focusInEvent is kept
    // and the caret moves on the next click.
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    else
        SetCaretSel(PositionFromX(event->position().toPoint().x()), 0);
}

void TKelTextEdit::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->buttons().testFlag(Qt::LeftButton) && Focused() && Covers(at)) {
        // Dragging changes only sel_, so the caret set by the last click stays the anchor.
        const int sel = PositionFromX(at.x()) - caret_;
        if (sel != sel_)
            SetSel(sel);
    }
}
