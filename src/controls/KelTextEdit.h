#pragma once

#include "controls/KelFieldBasedControl.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>

// A single-line text entry that draws itself. It never scrolls: a text that does not fit is
// refused. The caret stands before character Caret (1-based); the selection runs from Caret
// over Sel characters, towards the end when Sel > 0 and towards the start when Sel < 0, so
// Caret + Sel is its active end. Arrow keys pressed at the edges are reported to the host.
class TKelTextEdit : public TKelFieldBasedControl {
    Q_OBJECT
public:
    explicit TKelTextEdit(QWidget* parent = nullptr);

    QString Text() const { return text_; }
    void SetText(const QString& text);

    int Caret() const { return caret_; }
    void SetCaret(int caret);
    int Sel() const { return sel_; }
    void SetSel(int sel);

    bool KeepSelection() const { return keepSelection_; }
    void SetKeepSelection(bool keep);
    bool RightAlignNonEdit() const { return rightAlignNonEdit_; }
    void SetRightAlignNonEdit(bool rightAlign);
    bool AutoSelectOnEnter() const { return autoSelectOnEnter_; }
    void SetAutoSelectOnEnter(bool autoSelect) { autoSelectOnEnter_ = autoSelect; }

    // The caret position nearest to a point x pixels from the left edge; the end of the
    // text when x is not over the text.
    int PositionFromX(int x) const;
    void ReplaceSelection(const QString& replacement);

    // Whether a candidate may become the text; may rewrite it. The text must fit the control.
    virtual bool AcceptText(QString& candidate);

    QSize sizeHint() const override { return {100, 24}; }

signals:
    void OnChange();
    void OnUp();
    void OnDown();
    void OnLeft();
    void OnRight();

protected:
    QFontMetrics Metrics() const;
    int TextLeft() const;
    int TextTop() const;
    virtual QColor TextColor() const;

    void Paint(QPainter& painter) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int SelStart() const { return std::min(caret_, caret_ + sel_); }
    QString Before() const { return text_.left(SelStart() - 1); }
    QString Selected() const { return text_.mid(SelStart() - 1, std::abs(sel_)); }
    QString After() const { return text_.mid(SelStart() - 1 + std::abs(sel_)); }
    void SetCaretSel(int caret, int sel);
    // The control does not hold the mouse while a button is down: moves outside it are not its own.
    bool Covers(const QPoint& at) const { return at.x() >= 0 && at.y() >= 0 && at.x() <= width() && at.y() <= height(); }

    void PaintText(QPainter& painter);
    void PlainKey(int key);
    void ShiftKey(int key);
    void CtrlKey(int key);
    void CtrlShiftKey(int key);
    void Copy();
    void Cut();
    void Paste();
    int WordStartBefore(int position) const;
    int WordEndAfter(int position) const;

    QString text_;
    int caret_ = 1;
    int sel_ = 0;
    bool keepSelection_ = false;
    bool rightAlignNonEdit_ = false;
    bool autoSelectOnEnter_ = true;
};
