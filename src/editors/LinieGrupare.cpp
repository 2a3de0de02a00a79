#include "editors/LinieGrupare.h"

#include "editors/EtichetaEditor.h"

#include <QLayout>
#include <vector>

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
// right. When every weight is 0 the editors share the width equally. Where the
// line has room for every caption, an editor too narrow for its caption gets
// the caption's width and the others share the rest by the same weights.
void TLinieGrupare::ImparteLatimea()
{
    const int latime = width();
    std::vector<int> minime;
    int sumaMinime = 0;
    for (const TEditorGeneric* editor : Editoare) {
        const QMargins margini = editor->layout()->contentsMargins();
        const int text = editor->Eticheta()->text().isEmpty() ? 0 : editor->Eticheta()->sizeHint().width();
        minime.push_back(std::max(16, text + margini.left() + margini.right()));
        sumaMinime += minime.back();
    }
    const bool incap = sumaMinime <= latime;
    std::vector<bool> fixat(Editoare.size(), false);
    std::vector<int> latimi(Editoare.size(), 16);
    for (bool schimbat = true; schimbat;) {
        schimbat = false;
        qint64 suma = 0;
        qint64 libere = 0;
        int rest = latime;
        for (size_t i = 0; i < Editoare.size(); ++i) {
            if (fixat[i]) {
                rest -= minime[i];
            } else {
                suma += Editoare[i]->LatimeSugerata;
                ++libere;
            }
        }
        for (size_t i = 0; i < Editoare.size(); ++i) {
            if (fixat[i]) {
                latimi[i] = minime[i];
                continue;
            }
            const qint64 pondere = suma > 0 ? Editoare[i]->LatimeSugerata : 1;
            const qint64 total = suma > 0 ? suma : libere;
            latimi[i] = std::max(16, static_cast<int>(rest * pondere / total));
            if (incap && latimi[i] < minime[i]) {
                fixat[i] = true;
                schimbat = true;
            }
        }
    }
    int x = 0;
    for (size_t i = 0; i < Editoare.size(); ++i) {
        Editoare[i]->setGeometry(x, 0, latimi[i], height());
        x += latimi[i];
    }
}
