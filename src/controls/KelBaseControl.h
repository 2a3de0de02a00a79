#pragma once

#include <QWidget>

// A control of the Kel library: draws itself and can pass the focus on, as Enter does.
class TKelBaseControl : public QWidget {
    Q_OBJECT
public:
    explicit TKelBaseControl(QWidget* parent = nullptr);

    QString Version() const;

    // Gives the focus to the next control of the same parent in tab order, if there is one;
    // the last control keeps the focus (no wrapping round to the first).
    void FocusNextControl();
};
