/*
 * Lays out the caption, the read-only box and the arrow button, and turns the button's click into
 * the Alege signal; whoever owns the widget opens the picker and fills Caseta.
 */
#include "import/CasetaColoana.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TCasetaColoana::TCasetaColoana(const QString& titlu, QWidget* parent) : QWidget(parent), Caseta(new QLineEdit(this))
{
    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(0, 0, 0, 0);
    asezare->addWidget(new QLabel(titlu, this));
    auto* rand = new QHBoxLayout;
    Caseta->setReadOnly(true);
    rand->addWidget(Caseta);
    auto* buton = new QToolButton(this);
    buton->setArrowType(Qt::DownArrow);
    rand->addWidget(buton);
    asezare->addLayout(rand);
    connect(buton, &QToolButton::clicked, this, &TCasetaColoana::Alege);
}
