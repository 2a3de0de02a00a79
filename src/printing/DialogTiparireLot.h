#pragma once

#include "printing/TiparireLot.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Tipareste selectia": where the selected graduates' pages go (a printer or
// "Fisier PDF" with its file name), which pages, and how many sheets or pages
// that makes. "Ok" stays open until the choice can be printed: a file name for
// the PDF, the calibrated printer for paper.
class TDialogTiparireLot : public QDialog {
    Q_OBJECT
public:
    // destinatii: the printers then "Fisier PDF", as the printer services list them;
    // calibrata: the printer the calibration was made on, chosen first.
    TDialogTiparireLot(int elevi, const QStringList& destinatii, const QString& calibrata, QWidget* parent = nullptr);

    QComboBox* Destinatie;
    QLineEdit* Fisier;
    QPushButton* Alege;
    QRadioButton* Fata;
    QRadioButton* Verso;
    QRadioButton* Ambele;
    QLabel* Foi;

    bool EstePdf() const;
    TPaginiLot Pagini() const;
    void Ok();

private:
    void Actualizeaza();

    int elevi_;
    QString calibrata_;
};
