#pragma once

#include "import/ImagineFoaie.h"

#include <QDialog>

class QLabel;
class TKelVirtualGrid;

// "Selectie coloana EXCEL": the worksheet's kept rows in a grid; selecting any
// cell chooses its column.
class TExcelSelectieColoana : public QDialog {
    Q_OBJECT
public:
    explicit TExcelSelectieColoana(QWidget* parent = nullptr);

    TKelVirtualGrid* Grid;
    QLabel* Aleasa;

    void Incarca(const TListaColoaneExcel& imagine);
    // The chosen column's name, empty before a choice.
    QString ColoanaAleasa() const;
    void Ok();

private:
    TListaColoaneExcel imagine_;
    int coloana_ = -1;
};
