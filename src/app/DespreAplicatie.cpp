#include "app/DespreAplicatie.h"

#include "app/AsezareFerestre.h"
#include "common/JurnalMesaje.h"
#include "common/SetariUtilizator.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDespreAplicatie::TDespreAplicatie(const QString& caleBaza, QWidget* parent) : QDialog(parent), randuri_(new QFormLayout)
{
    setWindowTitle(QStringLiteral("Despre aplicatie"));
    auto* asezare = new QVBoxLayout(this);
    auto* titlu = new QLabel(QStringLiteral("Merovat"), this);
    QFont font = titlu->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.5);
    titlu->setFont(font);
    asezare->addWidget(titlu);
    asezare->addLayout(randuri_);
    AdaugaRand(QStringLiteral("Versiune"), QStringLiteral(MEROVAT_VERSIUNE));
    AdaugaRand(QStringLiteral("Baza de date"), QDir::toNativeSeparators(caleBaza));
    AdaugaRand(QStringLiteral("Setari"), QDir::toNativeSeparators(SetariUtilizator().fileName()));
    AdaugaRand(QStringLiteral("Jurnalul de mesaje"), QDir::toNativeSeparators(JurnalMesaje::Cale()));

    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setDefault(true);
    butoane->addWidget(ok);
    asezare->addLayout(butoane);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    adjustSize();
    CenterOnMonitor(this);
}

void TDespreAplicatie::AdaugaRand(const QString& eticheta, const QString& valoare)
{
    auto* text = new QLabel(valoare, this);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    randuri_->addRow(eticheta + QLatin1Char(':'), text);
}
