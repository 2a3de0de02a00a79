#pragma once

#include "controls/KelValoareDate.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

class TKelTextEdit;
class QWidget;

// The in-place editor of one grid cell: a text entry for a text value, a numeric entry for
// an integer, hundredths or money. Enter and moving the focus elsewhere in the window keep the
// edit, Escape drops it; either way Terminat is emitted once.
class TKelVirtualGridEditor : public QObject {
    Q_OBJECT
public:
    // Null when the value's type has no editor (dates, or no value at all).
    static std::unique_ptr<TKelVirtualGridEditor> Pentru(const TKelValoareDate& valoare, QWidget* parinte);
    ~TKelVirtualGridEditor() override;

    TKelTextEdit& Control() const { return *control_; }
    // The edited value, with the type of the value edited; none when the number typed is too
    // large for its type. An empty number or a lone "-" is 0, as the numeric entry reads it.
    std::optional<TKelValoareDate> Valoare() const;

signals:
    void Terminat(bool pastreaza);

protected:
    bool eventFilter(QObject* obiect, QEvent* eveniment) override;

private:
    TKelVirtualGridEditor(TKelTextEdit* control, TKelTipDeDateColoana tip);
    void Termina(bool pastreaza);

    QPointer<TKelTextEdit> control_;
    TKelTipDeDateColoana tip_;
    bool terminat_ = false;
};
