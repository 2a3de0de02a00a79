#pragma once

#include <QDialog>

class QLabel;

// The start-up picture with the program's version, shown for about five
// seconds (pasi ticks of 100 ms; tests pass fewer).
class TSplashForm : public QDialog {
    Q_OBJECT
public:
    explicit TSplashForm(const QString& text, int pasi = 50, QWidget* parent = nullptr);

    QLabel* Eticheta;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int contor_ = 0;
};
