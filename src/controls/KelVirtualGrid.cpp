/*
 * A scrolling grid that stores no cell data of its own. Lines are objects it owns, and each cell's
 * text is fetched while painting, either through the column's OnGetText or through OnGetCellValue
 * and OnCustomText. The first nrColoaneFixe_ columns stay in place while the others scroll
 * sideways. Any change of size, font, columns or lines goes through ActualizeazaGeometria, which
 * resets the scroll ranges and moves the editor. The current cell, with -1 meaning none, changes
 * only through SelecteazaCelula. F2, Enter or a double click starts an in-place editor, and its
 * Terminat signal ends the edit and writes the value back through OnSetCellValue.
 */
#include "controls/KelVirtualGrid.h"

#include "common/EMerovat.h"
#include "controls/KelTextEdit.h"
#include "controls/KelVirtualGridEditor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

// Values of these three types are drawn right-aligned, and all the others left-aligned.
bool Numeric(TKelTipDeDateColoana tip)
{
    return tip == TKelTipDeDateColoana::atCurrency || tip == TKelTipDeDateColoana::atInteger
        || tip == TKelTipDeDateColoana::atIntegerDouaZecimale;
}

// Scrolls a bar so that the span [inceput, sfarsit) shows inside [vizibilDe, vizibilPana),
// its start first when it is larger than the visible part.
void Aduce(QScrollBar& bara, int inceput, int sfarsit, int vizibilDe, int vizibilPana)
{
    // setValue keeps the value inside the bar's range. Worked example with visible [100,400): the
    // span [350,450) moves by min(50, 250) = 50. The span [150,600) moves by min(200, 50) = 50,
    // which puts its start at 100, so a large span shows its start first.
    if (inceput < vizibilDe)
        bara.setValue(bara.value() - (vizibilDe - inceput));
    else if (sfarsit > vizibilPana)
        bara.setValue(bara.value() + std::min(sfarsit - vizibilPana, inceput - vizibilDe));
}

}

TKelVirtualGrid::TKelVirtualGrid(QWidget* parent)
    : QAbstractScrollArea(parent)
    , coloane_([this] {
        // This callback drops a current cell whose column no longer exists, then refits the scroll
        // ranges to the new columns.
        if (coloanaCurenta_ >= coloane_.Count())
            coloanaCurenta_ = randCurent_ = -1;
        ActualizeazaGeometria();
    })
{
    setFocusPolicy(Qt::StrongFocus);
    // The scroll ranges are set before the first show, so they are valid from the start.
    ActualizeazaGeometria();
}

TKelVirtualGrid::~TKelVirtualGrid() = default;

void TKelVirtualGrid::SetHeaderHeight(int height)
{
    // A negative height is treated as 0, so no header is shown.
    headerHeight_ = std::max(0, height);
    ActualizeazaGeometria();
}

void TKelVirtualGrid::SetNrColoaneFixe(int nrColoane)
{
    nrColoaneFixe_ = std::max(0, nrColoane);
    // A fixed cell cannot be the current one.
    if (coloanaCurenta_ >= 0 && coloanaCurenta_ < nrColoaneFixe_)
        coloanaCurenta_ = randCurent_ = -1;
    ActualizeazaGeometria();
}

void TKelVirtualGrid::SetOptiuni(TKelGridOptions optiuni)
{
    optiuni_ = optiuni;
    // Options change only how cells are drawn, so a repaint is enough and the geometry stays the
    // same.
    viewport()->update();
}

int TKelVirtualGrid::InaltimeLinie() const
{
    // Row height follows the font, with 6 pixels of padding; changeEvent refits the geometry when
    // the font changes.
    return fontMetrics().height() + 6;
}

void TKelVirtualGrid::AdaugaLinie(std::unique_ptr<TKelVirtualGridLine> linie)
{
    // The new line is appended as the last row, and the vertical range grows by one row height.
    linii_.push_back(std::move(linie));
    ActualizeazaGeometria();
}

void TKelVirtualGrid::StergeLiniile()
{
    // An edit in progress belongs to a line that is going away.
    if (editor_)
        TerminaEditarea(false);
    // The edit is ended before clearing, so OnSetCellValue is never called with a line that has
    // been destroyed.
    linii_.clear();
    coloanaCurenta_ = randCurent_ = -1;
    ActualizeazaGeometria();
}

QString TKelVirtualGrid::TextCelula(int coloana, int rand) const
{
    return CitesteCelula(coloana, rand).text;
}

TKelVirtualGrid::TextAliniat TKelVirtualGrid::CitesteCelula(int coloana, int rand) const
{
    // The column index is not checked here; callers pass only columns that exist.
    const TKelVirtualGridColumn& col = coloane_[coloana];
    TKelVirtualGridLine& linie = Linie(rand);
    // A column with its own OnGetText skips the typed path, so its cells are always left-aligned
    // and never checked against the declared type.
    if (col.OnGetText()) {
        QString text;
        col.OnGetText()(linie, text);
        return {text, Qt::AlignLeft};
    }

    TKelValoareDate valoare;
    if (OnGetCellValue)
        OnGetCellValue(linie, coloana, valoare);
    // With no callback, or with a value the owner tagged atAsk, the cell shows "!NoData!" instead
    // of throwing.
    if (!OnGetCellValue || valoare.Tip() == TKelTipDeDateColoana::atAsk)
        return {QStringLiteral("!NoData!"), Qt::AlignLeft};

    const TKelTipDeDateColoana declarat = col.TipDeDate();
    // A column declared atAuto or atAsk accepts any value type. Otherwise the types must match, so
    // an atInteger column that gets an atCurrency value throws, and paintEvent catches it.
    if (declarat != TKelTipDeDateColoana::atAuto && declarat != TKelTipDeDateColoana::atAsk
        && declarat != valoare.Tip())
        throw EMerovat(QStringLiteral("Nepotrivire de date cand citesc coloana ") + col.NumeColoana());

    // This still throws if the callback left the value untouched, because an atAuto value has no
    // text.
    QString text = valoare.Text();
    if (OnCustomText)
        OnCustomText(linie, valoare, coloana, text);
    return {text, Numeric(valoare.Tip()) ? Qt::AlignRight : Qt::AlignLeft};
}

int TKelVirtualGrid::FixeAfisate() const
{
    // A fixed count larger than the number of columns shows only the columns that exist.
    return std::min(nrColoaneFixe_, coloane_.Count());
}

int TKelVirtualGrid::LatimeFixa() const
{
    int latime = 0;
    for (int c = 0; c < FixeAfisate(); ++c)
        latime += coloane_[c].Width();
    return latime;
}

bool TKelVirtualGrid::Selectabila(int coloana, int rand) const
{
    // Fixed columns, the header row (-1) and indexes out of range are never selectable.
    return coloana >= FixeAfisate() && coloana < coloane_.Count() && rand >= 0 && rand < NrLinii();
}

bool TKelVirtualGrid::SelecteazaCelula(int coloana, int rand)
{
    if (!Selectabila(coloana, rand))
        return false;
    bool poateSelecta = true;
    // OnSelectCell may veto the move by clearing the flag, and then the current cell stays as it
    // was.
    if (OnSelectCell)
        OnSelectCell(*this, coloana, rand, poateSelecta);
    if (!poateSelecta)
        return false;
    coloanaCurenta_ = coloana;
    randCurent_ = rand;
    // The cell is scrolled into view before the repaint, so the new current cell is drawn where it
    // can be seen.
    FaVizibila(coloana, rand);
    viewport()->update();
    return true;
}

QRect TKelVirtualGrid::DreptunghiCelula(int coloana, int rand) const
{
    // Worked example: fixed widths 50 and 60, scroll 30, column 3 after a scrolled column 2 of
    // width 80 gives x = 110 - 30 + 80 = 160.
    const int fixe = FixeAfisate();
    // Scrolled columns start after the fixed ones, moved left by the horizontal scroll.
    int x = coloana < fixe ? 0 : LatimeFixa() - horizontalScrollBar()->value();
    for (int c = coloana < fixe ? 0 : fixe; c < coloana; ++c)
        x += coloane_[c].Width();
    // The header row sits at y 0 and does not move with the vertical scroll.
    if (rand < 0)
        return {x, 0, coloane_[coloana].Width(), headerHeight_};
    // Worked example: header 20, row height 22, row 3, scroll 10 gives y = 20 + 66 - 10 = 76.
    const int y = headerHeight_ + rand * InaltimeLinie() - verticalScrollBar()->value();
    return {x, y, coloane_[coloana].Width(), InaltimeLinie()};
}

std::pair<int, int> TKelVirtualGrid::CelulaLa(const QPoint& punct) const
{
    int coloana = -1;
    const int fixe = FixeAfisate();
    // A point over the fixed area is matched only against the fixed columns, because scrolled
    // columns may lie hidden underneath them.
    const bool inFixe = punct.x() < LatimeFixa();
    for (int c = inFixe ? 0 : fixe; c < (inFixe ? fixe : coloane_.Count()); ++c) {
        const QRect celula = DreptunghiCelula(c, -1);
        // right() is left + width - 1, so neighbouring cells never both match a point.
        if (punct.x() >= celula.left() && punct.x() <= celula.right())
            coloana = c;
    }
    int rand = -1;
    if (punct.y() >= headerHeight_) {
        // This division needs InaltimeLinie above 0, which its +6 ensures. A point below the last
        // row gives -1, and so does a point over the header, which never reaches this branch.
        const int r = (punct.y() - headerHeight_ + verticalScrollBar()->value()) / InaltimeLinie();
        rand = r < NrLinii() ? r : -1;
    }
    return {coloana, rand};
}

void TKelVirtualGrid::ActualizeazaGeometria()
{
    int latimeDerulata = 0;
    for (int c = FixeAfisate(); c < coloane_.Count(); ++c)
        latimeDerulata += coloane_[c].Width();
    const int latimeVizibila = std::max(0, viewport()->width() - LatimeFixa());
    // Worked example: scrolled columns totalling 500 wide, with viewport 400 and fixed width 100,
    // leave 300 visible, so the range is 0-200.
    horizontalScrollBar()->setRange(0, std::max(0, latimeDerulata - latimeVizibila));
    horizontalScrollBar()->setPageStep(latimeVizibila);
    horizontalScrollBar()->setSingleStep(20);

    const int inaltimeVizibila = std::max(0, viewport()->height() - headerHeight_);
    verticalScrollBar()->setRange(0, std::max(0, NrLinii() * InaltimeLinie() - inaltimeVizibila));
    verticalScrollBar()->setPageStep(inaltimeVizibila);
    verticalScrollBar()->setSingleStep(InaltimeLinie());

    // Any change of geometry also moves an open editor, so it stays over its cell.
    PozitioneazaEditorul();
    viewport()->update();
}

void TKelVirtualGrid::FaVizibila(int coloana, int rand)
{
    const QRect celula = DreptunghiCelula(coloana, rand);
    Aduce(*horizontalScrollBar(), celula.left(), celula.right() + 1, LatimeFixa(), viewport()->width());
    Aduce(*verticalScrollBar(), celula.top(), celula.bottom() + 1, headerHeight_, viewport()->height());
}

void TKelVirtualGrid::PozitioneazaEditorul()
{
    if (editor_)
        editor_->Control().setGeometry(DreptunghiCelula(coloanaEditata_, randEditat_).adjusted(0, 0, -1, -1));
}

bool TKelVirtualGrid::IncepeEditarea()
{
    // Only one edit runs at a time, and both callbacks are needed to read the value and ask
    // permission.
    if (editor_ || !Selectabila(coloanaCurenta_, randCurent_) || !OnPotEdita || !OnGetCellValue)
        return false;
    TKelVirtualGridLine& linie = Linie(randCurent_);
    bool poateEdita = true;
    OnPotEdita(linie, coloanaCurenta_, poateEdita);
    if (!poateEdita)
        return false;
    TKelValoareDate valoare;
    OnGetCellValue(linie, coloanaCurenta_, valoare);
    editor_ = TKelVirtualGridEditor::Pentru(valoare, viewport());
    // A value Pentru gives no editor for leaves the grid unchanged.
    if (!editor_)
        return false;

    coloanaEditata_ = coloanaCurenta_;
    randEditat_ = randCurent_;
    connect(editor_.get(), &TKelVirtualGridEditor::Terminat, this, &TKelVirtualGrid::TerminaEditarea);
    PozitioneazaEditorul();
    editor_->Control().show();
    editor_->Control().setFocus(Qt::OtherFocusReason);
    return true;
}

TKelTextEdit* TKelVirtualGrid::Editor() const
{
    return editor_ ? &editor_->Control() : nullptr;
}

void TKelVirtualGrid::TerminaEditarea(bool pastreaza)
{
    // The editor may be ending inside one of its own events: it goes away once they are over.
    TKelVirtualGridEditor* editor = editor_.release();
    editor->deleteLater();
    const std::optional<TKelValoareDate> valoare = editor->Valoare();
    // Focus returns to the grid only if the editor had it, so the keyboard keeps working in the
    // grid.
    if (editor->Control().hasFocus())
        setFocus(Qt::OtherFocusReason);
    editor->Control().hide();

    // Lines or columns may have been removed since the edit began, so the stored cell is checked
    // before writing back; an empty optional means there is nothing to keep.
    if (pastreaza && valoare && OnSetCellValue && randEditat_ < NrLinii() && coloanaEditata_ < coloane_.Count())
        OnSetCellValue(Linie(randEditat_), coloanaEditata_, *valoare);
    viewport()->update();
}

void TKelVirtualGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    ActualizeazaGeometria();
}

void TKelVirtualGrid::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // A font change alters the row height, so the ranges are recomputed.
    if (event->type() == QEvent::FontChange)
        ActualizeazaGeometria();
}

// Everything is drawn from the scroll bar values, so the pixel offsets are ignored and only the
// editor and the repaint need updating.
void TKelVirtualGrid::scrollContentsBy(int, int)
{
    PozitioneazaEditorul();
    viewport()->update();
}

void TKelVirtualGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // The grid takes focus even when the click misses every cell; SelecteazaCelula then refuses
    // the -1 indexes.
    setFocus(Qt::MouseFocusReason);
    const auto [coloana, rand] = CelulaLa(event->position().toPoint());
    SelecteazaCelula(coloana, rand);
}

void TKelVirtualGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const auto [coloana, rand] = CelulaLa(event->position().toPoint());
    // The first press of a double click has already selected the cell, so only a second click on
    // the current cell starts editing.
    if (event->button() == Qt::LeftButton && coloana == coloanaCurenta_ && rand == randCurent_)
        IncepeEditarea();
}

void TKelVirtualGrid::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F2:
        IncepeEditarea();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A grid that edits nothing leaves Enter to the dialog's default button.
        if (!IncepeEditarea())
            event->ignore();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        Muta(event->key(), event->modifiers());
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void TKelVirtualGrid::Muta(int tasta, Qt::KeyboardModifiers modificatori)
{
    const int primaColoana = FixeAfisate();
    // With no scrolled column or no line there is no cell to move to.
    if (primaColoana >= coloane_.Count() || NrLinii() == 0)
        return;
    // The first key pressed in a grid without a current cell goes to its first cell.
    if (coloanaCurenta_ < 0) {
        SelecteazaCelula(primaColoana, 0);
        return;
    }
    const bool ctrl = modificatori.testFlag(Qt::ControlModifier);
    // A page is the number of whole rows that fit, at least 1: height 200, header 20 and row 22
    // give 8.
    const int pagina = std::max(1, (viewport()->height() - headerHeight_) / InaltimeLinie());
    int coloana = coloanaCurenta_;
    int rand = randCurent_;
    switch (tasta) {
    case Qt::Key_Left: --coloana; break;
    case Qt::Key_Right: ++coloana; break;
    case Qt::Key_Up: --rand; break;
    case Qt::Key_Down: ++rand; break;
    case Qt::Key_PageUp: rand -= pagina; break;
    case Qt::Key_PageDown: rand += pagina; break;
    case Qt::Key_Home:
        // With Ctrl, Home and End jump between rows; without it they jump between columns.
        if (ctrl)
            rand = 0;
        else
            coloana = primaColoana;
        break;
    case Qt::Key_End:
        if (ctrl)
            rand = NrLinii() - 1;
        else
            coloana = coloane_.Count() - 1;
        break;
    }
    // Worked example: PageDown from row 5 with a page of 8 in 10 lines gives 13, which is clamped
    // to 9.
    coloana = std::clamp(coloana, primaColoana, coloane_.Count() - 1);
    rand = std::clamp(rand, 0, NrLinii() - 1);
    // OnSelectCell is consulted only when the cell actually changes.
    if (coloana != coloanaCurenta_ || rand != randCurent_)
        SelecteazaCelula(coloana, rand);
}

void TKelVirtualGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    const int latimeFixa = LatimeFixa();
    const int latime = viewport()->width();
    const int inaltime = viewport()->height();
    const int fixe = FixeAfisate();

    // The scrolled columns first, so that the fixed columns and the header cover their edges.
    eroarePictare_.clear();
    try {
        PicteazaCelule(painter, QRect(latimeFixa, headerHeight_, latime - latimeFixa, inaltime - headerHeight_), fixe,
                       coloane_.Count());
        PicteazaCelule(painter, QRect(0, headerHeight_, latimeFixa, inaltime - headerHeight_), 0, fixe);
    } catch (const EMerovat& eroare) {
        // An exception must not leave a paint event: the grid shows the message instead of its cells.
        eroarePictare_ = eroare.Mesaj();
        // The header is still painted below, even after an error.
        PicteazaEroarea(painter);
    }
    PicteazaAntet(painter, QRect(latimeFixa, 0, latime - latimeFixa, headerHeight_), fixe, coloane_.Count());
    PicteazaAntet(painter, QRect(0, 0, latimeFixa, headerHeight_), 0, fixe);
}

void TKelVirtualGrid::PicteazaCelule(QPainter& painter, const QRect& zona, int primaColoana, int dupaUltima)
{
    if (zona.isEmpty() || NrLinii() == 0)
        return;
    // The clip keeps each group inside its own area, so scrolled cells never draw over the fixed
    // columns.
    painter.setClipRect(zona);
    const int deasupra = verticalScrollBar()->value();
    // Worked example: scroll 50 and row 22 give first row 2; an area 180 high gives last row (50 +
    // 179) / 22 = 10, limited to the last line.
    const int primulRand = deasupra / InaltimeLinie();
    const int ultimulRand = std::min(NrLinii() - 1, (deasupra + zona.height() - 1) / InaltimeLinie());
    for (int rand = primulRand; rand <= ultimulRand; ++rand)
        for (int coloana = primaColoana; coloana < dupaUltima; ++coloana) {
            const QRect celula = DreptunghiCelula(coloana, rand);
            // Columns of zero width and cells scrolled outside the area are skipped, so their
            // callbacks are never run.
            if (celula.width() > 0 && celula.right() >= zona.left() && celula.left() <= zona.right())
                PicteazaCelula(painter, coloana, rand);
        }
}

void TKelVirtualGrid::PicteazaCelula(QPainter& painter, int coloana, int rand)
{
    const TextAliniat continut = CitesteCelula(coloana, rand);
    const QRect celula = DreptunghiCelula(coloana, rand);
    const bool fixa = coloana < FixeAfisate();
    // With goSelectezLinia, every scrolled cell of the current row is highlighted, not only the
    // current cell.
    const bool inLiniaCurenta = rand == randCurent_ && optiuni_.testFlag(TKelGridOption::goSelectezLinia);
    const bool curenta = !fixa && rand == randCurent_ && coloana == coloanaCurenta_;
    const bool evidentiata = !fixa && (curenta || inLiniaCurenta);

    QColor fundal = palette().color(fixa ? QPalette::Button : evidentiata ? QPalette::Highlight : QPalette::Base);
    QColor culoareText =
        palette().color(fixa ? QPalette::ButtonText : evidentiata ? QPalette::HighlightedText : QPalette::Text);
    QFont font = this->font();
    // OnFormatCell may override the colours and font chosen above, one cell at a time.
    if (OnFormatCell)
        OnFormatCell(Linie(rand), coloana, fundal, font, culoareText);

    painter.fillRect(celula, fundal);
    painter.setFont(font);
    painter.setPen(culoareText);
    // The text is inset 4 pixels on the left and 5 on the right, kept to one line, and cut off at
    // the cell's edge.
    painter.drawText(celula.adjusted(4, 0, -5, -1), int(continut.aliniere) | Qt::AlignVCenter | Qt::TextSingleLine,
                     continut.text);

    painter.setPen(palette().color(fixa ? QPalette::Dark : QPalette::Midlight));
    if (!optiuni_.testFlag(TKelGridOption::goNuAfisezLiniiVerticale))
        painter.drawLine(celula.topRight(), celula.bottomRight());
    if (!optiuni_.testFlag(TKelGridOption::goNuAfisezLiniiOrizontale))
        painter.drawLine(celula.bottomLeft(), celula.bottomRight());
    // The dotted frame marks the current cell only while the grid itself has focus.
    if (curenta && hasFocus()) {
        painter.setPen(QPen(culoareText, 1, Qt::DotLine));
        painter.drawRect(celula.adjusted(1, 1, -2, -2));
    }
}

void TKelVirtualGrid::PicteazaAntet(QPainter& painter, const QRect& zona, int primaColoana, int dupaUltima)
{
    if (zona.isEmpty())
        return;
    painter.setClipRect(zona);
    painter.setFont(font());
    for (int coloana = primaColoana; coloana < dupaUltima; ++coloana) {
        const QRect celula = DreptunghiCelula(coloana, -1);
        if (celula.width() <= 0 || celula.right() < zona.left() || celula.left() > zona.right())
            continue;
        painter.fillRect(celula, palette().color(QPalette::Button));
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(celula.topRight(), celula.bottomRight());
        painter.drawLine(celula.bottomLeft(), celula.bottomRight());
        painter.setPen(palette().color(QPalette::ButtonText));
        // Column names wrap inside the header, so a taller header shows more of a long name.
        painter.drawText(celula.adjusted(2, 2, -3, -3), Qt::AlignCenter | Qt::TextWordWrap,
                         coloane_[coloana].NumeColoana());
    }
}

void TKelVirtualGrid::PicteazaEroarea(QPainter& painter)
{
    // The message covers the whole body below the header, over whatever cells were drawn before
    // the exception.
    const QRect corp(0, headerHeight_, viewport()->width(), viewport()->height() - headerHeight_);
    painter.setClipRect(corp);
    painter.fillRect(corp, palette().color(QPalette::Base));
    painter.setFont(font());
    painter.setPen(Qt::red);
    painter.drawText(corp.adjusted(6, 6, -6, -6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, eroarePictare_);
}
