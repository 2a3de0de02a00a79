#pragma once

#include <QDialog>

class QFormLayout;

// "Despre aplicatie": the program's version and where it keeps its files, one
// line each, the texts selectable so that they can be copied for support.
class TDespreAplicatie : public QDialog {
    Q_OBJECT
public:
    // caleBaza: the working database of this run.
    explicit TDespreAplicatie(const QString& caleBaza, QWidget* parent = nullptr);

private:
    void AdaugaRand(const QString& eticheta, const QString& valoare);
    QFormLayout* randuri_;
};
