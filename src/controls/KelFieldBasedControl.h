#pragma once

#include "controls/KelBaseControl.h"
#include "controls/KelTextEditStyle.h"

class QPainter;

// A control whose look follows its field state: 0 read-only at rest, 1 read-only with the
// mouse over it, 2 read-only focused, 3 editable at rest, 4 editable with the mouse over it,
// 5 editable focused. Focus and the mouse entering or leaving move it between these.
class TKelFieldBasedControl : public TKelBaseControl {
    Q_OBJECT
public:
    explicit TKelFieldBasedControl(QWidget* parent = nullptr);

    int FieldState() const { return fieldState_; }
    void SetFieldState(int state);

protected:
    bool Focused() const { return fieldState_ == 2 || fieldState_ == 5; }
    const TKelTextEditStyle& Style() const;

    // Background and border; derived controls draw their content on top.
    virtual void Paint(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool ReadOnly() const { return fieldState_ <= 2; }
    void MouseOver(bool over);

    int fieldState_ = 3;
};
