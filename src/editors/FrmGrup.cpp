/*
 * A rounded frame with a bold navy heading above PanelSuport, into whose top-aligned layout
 * editors and lines are stacked. AjusteazaInaltimea fixes the frame's height once its contents are
 * in place.
 */
#include "editors/FrmGrup.h"

#include "editors/Culori.h"

TFrmGrup::TFrmGrup(const QString& numeGrup, QWidget* parent)
    : QFrame(parent), NumeGrup(numeGrup), EtichetaGrup(new QLabel(numeGrup, this)), PanelSuport(new QWidget(this))
{
    setObjectName(QStringLiteral("FrmGrup"));
    // The object-name selector keeps this border and background to the frame itself, not its child
    // widgets.
    setStyleSheet(QStringLiteral("#FrmGrup { background: %1; border: 4px solid %1; border-radius: 6px; }")
                      .arg(Culori::Panou.name()));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    font.setBold(true);
    EtichetaGrup->setFont(font);
    EtichetaGrup->setStyleSheet(QStringLiteral("color: navy; background: %1;").arg(Culori::Panou.name()));
    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(8, 4, 4, 4);
    asezare->setSpacing(0);
    asezare->addWidget(EtichetaGrup);
    asezare->addWidget(PanelSuport);
    asezareSuport_ = new QVBoxLayout(PanelSuport);
    asezareSuport_->setContentsMargins(0, 0, 0, 0);
    asezareSuport_->setSpacing(0);
    asezareSuport_->setAlignment(Qt::AlignTop);
}

void TFrmGrup::Adauga(QWidget* control) { asezareSuport_->addWidget(control); }

void TFrmGrup::AjusteazaInaltimea()
{
    int inaltime = EtichetaGrup->sizeHint().height() + 16;
    for (QObject* copil : PanelSuport->children()) {
        // The panel's children include its layout, which the cast skips. An 18-pixel heading and
        // two 36-pixel editors give 18 + 16 + 72 = 106.
        if (auto* control = qobject_cast<QWidget*>(copil))
            inaltime += control->height();
    }
    setFixedHeight(inaltime);
}
