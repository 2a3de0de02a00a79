#pragma once

#include "controls/KelGridOption.h"
#include "controls/KelValoareDate.h"
#include "controls/KelVirtualGridColumns.h"
#include "controls/KelVirtualGridLine.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TKelTextEdit;
class TKelVirtualGridEditor;

// A custom-drawn grid that holds no cell data: it owns its columns and a list of line objects,
// and asks its owner through the On... callbacks for every cell it paints, at every paint.
// Under a header row (HeaderHeight high, showing each column's NumeColoana) it shows one row per
// line; the first NrColoaneFixe columns stay in place when the others scroll and cannot be
// selected. Cells are addressed by column index (fixed columns included) and row index, the
// position of the line in the line list, both counted from 0.
class TKelVirtualGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TKelVirtualGrid(QWidget* parent = nullptr);
    ~TKelVirtualGrid() override;

    TKelVirtualGridColumns& Coloane() { return coloane_; }
    const TKelVirtualGridColumns& Coloane() const { return coloane_; }

    int HeaderHeight() const { return headerHeight_; }
    void SetHeaderHeight(int height);
    int NrColoaneFixe() const { return nrColoaneFixe_; }
    void SetNrColoaneFixe(int nrColoane);
    TKelGridOptions Optiuni() const { return optiuni_; }
    void SetOptiuni(TKelGridOptions optiuni);
    // The height of every data row, from the grid's font.
    int InaltimeLinie() const;

    // The line list, in display order; the grid owns the lines.
    void AdaugaLinie(std::unique_ptr<TKelVirtualGridLine> linie);
    int NrLinii() const { return static_cast<int>(linii_.size()); }
    TKelVirtualGridLine& Linie(int rand) const { return *linii_.at(static_cast<size_t>(rand)); }
    void StergeLiniile();

    // The text of a data cell, read from the owner now; throws EMerovat when the owner's value
    // contradicts the column's type or has a type without a text.
    QString TextCelula(int coloana, int rand) const;
    // The message that stopped the last paint, or empty when it painted every cell.
    const QString& EroarePictare() const { return eroarePictare_; }

    // The current cell; -1 for both until a cell is selected.
    int ColoanaCurenta() const { return coloanaCurenta_; }
    int RandCurent() const { return randCurent_; }
    // Moves to a cell as the user does, asking OnSelectCell first; false when the cell is
    // fixed, outside the grid, or refused by the owner.
    bool SelecteazaCelula(int coloana, int rand);
    // Where a cell is painted, in viewport coordinates; rand -1 is the header.
    QRect DreptunghiCelula(int coloana, int rand) const;

    // Opens the in-place editor on the current cell when OnPotEdita allows it and the cell's
    // value is a text or a number; false otherwise. F2, Enter and a double click call it.
    bool IncepeEditarea();
    // The open in-place editor, or null.
    TKelTextEdit* Editor() const;

    // Supplies a cell's value.
    std::function<void(TKelVirtualGridLine& linie, int coloana, TKelValoareDate& valoare)> OnGetCellValue;
    // Allows or forbids editing a cell; may-edit starts true. Without it no cell is edited.
    std::function<void(TKelVirtualGridLine& linie, int coloana, bool& poateEdita)> OnPotEdita;
    // Sets the colours and the font of a data cell before it is painted.
    std::function<void(TKelVirtualGridLine& linie, int coloana, QColor& fundal, QFont& font, QColor& culoareText)>
        OnFormatCell;
    // Reports the user's move to a cell; may-select starts true.
    std::function<void(TKelVirtualGrid& sender, int coloana, int rand, bool& poateSelecta)> OnSelectCell;
    // May rewrite the text of a cell value.
    std::function<void(TKelVirtualGridLine& linie, const TKelValoareDate& valoare, int coloana, QString& text)>
        OnCustomText;
    // Receives an edited value.
    std::function<void(TKelVirtualGridLine& linie, int coloana, const TKelValoareDate& valoare)> OnSetCellValue;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TextAliniat {
        QString text;
        Qt::Alignment aliniere;
    };

    TextAliniat CitesteCelula(int coloana, int rand) const;
    int FixeAfisate() const;
    int LatimeFixa() const;
    bool Selectabila(int coloana, int rand) const;
    // The cell under a point of the viewport; -1 in a coordinate that has no cell.
    std::pair<int, int> CelulaLa(const QPoint& punct) const;
    void ActualizeazaGeometria();
    void FaVizibila(int coloana, int rand);
    void PozitioneazaEditorul();
    void Muta(int tasta, Qt::KeyboardModifiers modificatori);
    void TerminaEditarea(bool pastreaza);

    // Paint the columns [primaColoana, dupaUltima) inside a zone of the viewport.
    void PicteazaCelule(QPainter& painter, const QRect& zona, int primaColoana, int dupaUltima);
    void PicteazaCelula(QPainter& painter, int coloana, int rand);
    void PicteazaAntet(QPainter& painter, const QRect& zona, int primaColoana, int dupaUltima);
    void PicteazaEroarea(QPainter& painter);

    TKelVirtualGridColumns coloane_;
    std::vector<std::unique_ptr<TKelVirtualGridLine>> linii_;
    int headerHeight_ = 48;
    int nrColoaneFixe_ = 1;
    TKelGridOptions optiuni_;
    int coloanaCurenta_ = -1;
    int randCurent_ = -1;
    QString eroarePictare_;
    std::unique_ptr<TKelVirtualGridEditor> editor_;
    int coloanaEditata_ = -1;
    int randEditat_ = -1;
};
