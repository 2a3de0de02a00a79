/*
 * Shows the progress of a whole-class print run and lets it be stopped. The printing loop calls
 * Arata before each graduate; Arata updates the label and the bar, handles pending events so that
 * a click on "Opreste" can arrive, and tells the loop whether to go on. The stop flag only ever
 * goes from false to true.
 */
#include "printing/ProgresLot.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TProgresLot::TProgresLot(int elevi, QWidget* parent)
    : QDialog(parent), Text(new QLabel(this)), Bara(new QProgressBar(this)),
      Opreste(new QPushButton(QStringLiteral("Opreste"), this)), elevi_(elevi)
{
    setObjectName(QStringLiteral("ProgresLot"));
    setWindowTitle(QStringLiteral("Tiparirea selectiei"));
    setWindowModality(Qt::ApplicationModal);
    Text->setTextFormat(Qt::PlainText);
    Text->setMinimumWidth(420);
    // The bar takes k, the 0-based index, so it shows how many graduates were finished before the
    // current one.
    Bara->setRange(0, elevi);
    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(Text);
    asezare->addWidget(Bara);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(Opreste);
    asezare->addLayout(jos);
    connect(Opreste, &QPushButton::clicked, this, [this] {
        oprit_ = true;
        Opreste->setEnabled(false);
        Text->setText(QStringLiteral("Se opreste dupa pagina curenta..."));
    });
}

bool TProgresLot::Arata(int k, const QString& nume, const QString& pagina)
{
    // Once stopped, the stopping message stays in the label instead of the next graduate's line.
    if (!oprit_) {
        Text->setText(QStringLiteral("Elevul %1 din %2 (%3): %4").arg(k + 1).arg(elevi_).arg(pagina, nume));
        Bara->setValue(k);
    }
    QApplication::processEvents();
    return !oprit_;
}

void TProgresLot::reject()
{
    // Only the first close acts; later ones find the button disabled, and the dialog itself is
    // never closed here.
    if (Opreste->isEnabled())
        Opreste->click();
}
