/*
 * Gives the print windows' base dialog its font and a way to centre itself on the primary screen.
 */
#include "printing/Template.h"

#include "app/AsezareFerestre.h"

#include <QGuiApplication>
#include <QScreen>

TTemplate::TTemplate(QWidget* parent) : QDialog(parent)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    setFont(font);
}

void TTemplate::CentreazaPeEcranulPrincipal()
{
    // Without a primary screen the window stays where it is; otherwise its current size is kept
    // and only its position changes.
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        move(Centrat(ecran->availableGeometry(), QRect(pos(), size())).topLeft());
}
