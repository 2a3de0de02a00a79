/*
 * Paints a field's background and border from the shared style for its field state, and moves that
 * state on focus and hover. Gaining focus sets 2 or 5 and losing it sets 0 or 3, keeping whether
 * the field is read-only. Hover steps between a rest state and its hover state only while the
 * field is not focused.
 */
#include "controls/KelFieldBasedControl.h"

#include "controls/KelTextEditStyleRepository.h"

#include <QPainter>

TKelFieldBasedControl::TKelFieldBasedControl(QWidget* parent)
    : TKelBaseControl(parent)
{
    // The background role stands for the control's colour: a disabled control coloured as a
    // button face paints as one, whatever its state.
    setBackgroundRole(QPalette::Base);
    // The fill covers the whole rect, so Qt need not clear beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TKelFieldBasedControl::SetFieldState(int state)
{
    // A state without a style is refused here rather than failing later, inside painting.
    TKelTextEditStyleRepository::Shared().ForState(state);
    // Reached only when the lookup above did not throw.
    fieldState_ = state;
    update();
}

const TKelTextEditStyle& TKelFieldBasedControl::Style() const
{
    return TKelTextEditStyleRepository::Shared().ForState(fieldState_);
}

void TKelFieldBasedControl::Paint(QPainter& painter)
{
    const TKelTextEditStyle& style = Style();
    const bool buttonFace = !isEnabled() && backgroundRole() == QPalette::Button;
    painter.fillRect(rect(), buttonFace ? palette().color(QPalette::Button) : style.BkColor.Resolved(palette()));

    // The last point repeats the first to close the outline; width()-1 and height()-1 put it on
    // the widget's last pixel column and row.
    const QPoint corners[] = {{0, 0}, {width() - 1, 0}, {width() - 1, height() - 1}, {0, height() - 1}, {0, 0}};
    painter.setPen(QPen(style.BorderColor.Resolved(palette()), style.BorderWidth));
    painter.drawPolyline(corners, 5);
}

void TKelFieldBasedControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

void TKelFieldBasedControl::focusInEvent(QFocusEvent*)
{
    // Read-only or editable is taken from the current state, so a read-only field stays read-only
    // across focus changes.
    SetFieldState(ReadOnly() ? 2 : 5);
}

void TKelFieldBasedControl::focusOutEvent(QFocusEvent*)
{
    SetFieldState(ReadOnly() ? 0 : 3);
}

void TKelFieldBasedControl::enterEvent(QEnterEvent*)
{
    MouseOver(true);
}

void TKelFieldBasedControl::leaveEvent(QEvent*)
{
    MouseOver(false);
}

void TKelFieldBasedControl::MouseOver(bool over)
{
    // A focused field (2 or 5) ignores the mouse: only rest states step up and only hover states
    // step down.
    if (over && (fieldState_ == 0 || fieldState_ == 3))
        SetFieldState(fieldState_ + 1);
    else if (!over && (fieldState_ == 1 || fieldState_ == 4))
        SetFieldState(fieldState_ - 1);
}
