#pragma once

#include <QDialog>

class QFormLayout;

// "Despre aplicatie": the program's version and where it keeps its files, one
// line each, the texts selectable so that they can be copied for support; each
// file's line has a button that opens the folder holding it.
class TDespreAplicatie : public QDialog {
    Q_OBJECT
public:
    // caleBaza: the working database of this run.
    explicit TDespreAplicatie(const QString& caleBaza, QWidget* parent = nullptr);

private:
    // dosar: the folder the line's button opens; none for a line without one.
    void AdaugaRand(const QString& eticheta, const QString& valoare, const QString& dosar = QString());
    QFormLayout* randuri_;
};
