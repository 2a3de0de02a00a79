#pragma once

#include "import/MapareCamp.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QStackedWidget;

// The page of the import wizard that says how one graduate field is filled:
// from a column, a constant, the CNP's first digit, or a part of a name column.
class TKelExcelImportFrame : public QWidget {
    Q_OBJECT
public:
    TKelExcelImportFrame(const QString& referinta, const QString& eticheta, QWidget* parent = nullptr);

    QComboBox* Metoda;
    QCheckBox* Omis;
    QStackedWidget* Interior;
    QLineEdit* Coloana;
    QLineEdit* Constanta;
    QLineEdit* TextFete;
    QLineEdit* TextBaieti;

    const QString& Referinta() const { return referinta_; }
    const QString& CodFormular() const { return codFormular_; }
    TMapareCamp Mapare() const;

signals:
    // The user asks to pick the column from the worksheet.
    void AlegeColoana(QLineEdit* caseta);

private:
    QString referinta_;
    QString codFormular_;
};
