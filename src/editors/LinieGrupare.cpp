#include "editors/LinieGrupare.h"

TLinieGrupare::TLinieGrupare(QWidget* parent) : QWidget(parent) { setFixedHeight(36); }

void TLinieGrupare::AdaugaEditor(TEditorGeneric* editor)
{
    editor->setParent(this);
    editor->show();
    Editoare.push_back(editor);
    ImparteLatimea();
}

void TLinieGrupare::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ImparteLatimea();
}

// Each editor gets W x weight / sum of weights (at least 16 pixels), left to
// right. When every weight is 0 the editors share the width equally.
void TLinieGrupare::ImparteLatimea()
{
    qint64 suma = 0;
    for (const TEditorGeneric* editor : Editoare)
        suma += editor->LatimeSugerata;
    const int latime = width();
    int x = 0;
    for (TEditorGeneric* editor : Editoare) {
        const qint64 pondere = suma > 0 ? editor->LatimeSugerata : 1;
        const qint64 total = suma > 0 ? suma : static_cast<qint64>(Editoare.size());
        const int w = std::max(16, static_cast<int>(latime * pondere / total));
        editor->setGeometry(x, 0, w, height());
        x += w;
    }
}
