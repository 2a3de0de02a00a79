#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress window of a whole-class run: which graduate of how many is
// being printed, and "Opreste", which ends the run after the current page.
class TProgresLot : public QDialog {
    Q_OBJECT
public:
    TProgresLot(int elevi, QWidget* parent = nullptr);

    QLabel* Text;
    QProgressBar* Bara;
    QPushButton* Opreste;

    // Shows graduate k (from 0) by name and lets the window answer the user;
    // false once "Opreste" was pressed.
    bool Arata(int k, const QString& nume, const QString& pagina);
    bool Oprit() const { return oprit_; }
    // Closing the window (Esc, its close button) stops the run as "Opreste" does.
    void reject() override;

private:
    int elevi_;
    bool oprit_ = false;
};
