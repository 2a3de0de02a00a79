/*
 * Shows a sheet image as a read-only grid and lets the user pick one column by selecting any of
 * its cells. Incarca builds the columns and one grid line per row, each line keeping its row
 * index. The grid's callbacks then read texts from imagine_ by that row and the column, and paint
 * the chosen column highlighted. The choice lives in coloana_ and is shown in the label. Ok
 * accepts the dialog only once a column is chosen, and Incarca clears the choice.
 */
#include "import/ExcelSelectieColoana.h"

#include "app/AsezareFerestre.h"
#include "controls/KelVirtualGrid.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A grid line carries the row of the sheet image it shows.
struct TLinieGrid : TKelVirtualGridLine {
    explicit TLinieGrid(int r) : rand(r) {}
    int rand;
};

}

TExcelSelectieColoana::TExcelSelectieColoana(QWidget* parent)
    : QDialog(parent), Grid(new TKelVirtualGrid(this)), Aleasa(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Selectie coloana EXCEL"));
    resize(760, 480);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    font.setBold(true);
    Aleasa->setFont(font);
    Aleasa->hide();
    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(Aleasa);
    asezare->addWidget(Grid, 1);
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    auto* renunt = new QPushButton(QStringLiteral("Renunt"), this);
    butoane->addWidget(ok);
    butoane->addWidget(renunt);
    asezare->addLayout(butoane);
    connect(ok, &QPushButton::clicked, this, &TExcelSelectieColoana::Ok);
    connect(renunt, &QPushButton::clicked, this, &QDialog::reject);

    Grid->SetHeaderHeight(48);
    Grid->SetNrColoaneFixe(0);
    Grid->OnGetCellValue = [this](TKelVirtualGridLine& linie, int coloana, TKelValoareDate& valoare) {
        // Row lines come from the first column; value gives an empty text for a row past another
        // column's end.
        valoare.SetAsString(imagine_.at(static_cast<size_t>(coloana)).Texte.value(static_cast<TLinieGrid&>(linie).rand));
    };
    Grid->OnPotEdita = [](TKelVirtualGridLine&, int, bool& poateEdita) { poateEdita = false; };
    Grid->OnFormatCell = [this](TKelVirtualGridLine&, int coloana, QColor& fundal, QFont&, QColor& culoareText) {
        // Every cell of the chosen column takes the highlight colours, so the whole column reads
        // as selected.
        const bool aleasa = coloana == coloana_;
        fundal = palette().color(aleasa ? QPalette::Highlight : QPalette::Base);
        culoareText = palette().color(aleasa ? QPalette::HighlightedText : QPalette::Text);
    };
    Grid->OnSelectCell = [this](TKelVirtualGrid&, int coloana, int, bool&) {
        // Reselecting the chosen column does nothing. A new choice repaints the viewport so that
        // OnFormatCell moves the highlight.
        if (coloana == coloana_)
            return;
        coloana_ = coloana;
        Grid->viewport()->update();
        Aleasa->setText(QStringLiteral("Ati selectat coloana ") + ColoanaAleasa());
        Aleasa->show();
    };
    CenterOnMonitor(this);
}

void TExcelSelectieColoana::Incarca(const TListaColoaneExcel& imagine)
{
    imagine_ = imagine;
    // A new image drops the previous choice, since the old column index may not exist in it.
    coloana_ = -1;
    Aleasa->hide();
    Grid->StergeLiniile();
    Grid->Coloane().Clear();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    const QFontMetrics masura(font);
    for (const TColoanaExcel& coloana : imagine_) {
        int latime = 0;
        for (const QString& text : coloana.Texte)
            latime = std::max(latime, masura.horizontalAdvance(text));
        // Each column is as wide as its widest text, capped at 300 pixels, plus 12 of margin: a
        // widest text of 420 gives 312, and one of 80 gives 92.
        Grid->Coloane().Add(coloana.Nume, std::min(latime, 300) + 12);
    }
    // The row count comes from the first column; an empty image adds no lines.
    const int randuri = imagine_.empty() ? 0 : static_cast<int>(imagine_.front().Texte.size());
    for (int rand = 0; rand < randuri; ++rand)
        Grid->AdaugaLinie(std::make_unique<TLinieGrid>(rand));
}

QString TExcelSelectieColoana::ColoanaAleasa() const
{
    return coloana_ < 0 ? QString() : imagine_.at(static_cast<size_t>(coloana_)).Nume;
}

void TExcelSelectieColoana::Ok()
{
    // Without a chosen column, Ok leaves the dialog open.
    if (coloana_ >= 0)
        accept();
}
