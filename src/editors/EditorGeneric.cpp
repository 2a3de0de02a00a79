/*
 * Base field editor: a caption over one input control, holding the field codes and record ids it
 * was bound to. Incarca stores that binding and derives IdRand from it. Subclasses add their
 * control through SeteazaControl and override loading and saving.
 */
#include "editors/EditorGeneric.h"

#include "common/Mesaje.h"
#include "editors/Culori.h"
#include "editors/EtichetaEditor.h"

#include <QVBoxLayout>

TEditorGeneric::TEditorGeneric(TDm& dm, QWidget* parent) : QWidget(parent), dm_(dm), eticheta_(new TEtichetaEditor(this))
{
    // The 36 pixels hold the 13-pixel caption, the 21-pixel control and the 2-pixel bottom margin.
    setFixedHeight(36);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Culori::Panou);
    setPalette(paleta);
    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(8, 0, 4, 2);
    asezare->setSpacing(0);
    eticheta_->setFixedHeight(13);
    asezare->addWidget(eticheta_);
}

void TEditorGeneric::SeteazaControl(QWidget* control)
{
    control->setFixedHeight(21);
    layout()->addWidget(control);
}

void TEditorGeneric::Incarca(const QString& codFormular, const QString& codPagina, const QString& codCamp,
                             const QString& asociatCu, int idElev, int idEntitate)
{
    CodFormular = codFormular;
    CodPagina = codPagina;
    CodCamp = codCamp;
    AsociatCu = asociatCu;
    IdElev = idElev;
    IdEntitate = idEntitate;
    IdRand = RandPentru(idElev, idEntitate, asociatCu);
}

bool TEditorGeneric::PotSalva()
{
    // An editor that does not override PotSalva warns the user with its class name and refuses the
    // save.
    Mesaje::Avertizare(QStringLiteral("Functioa \"PotSalva\" nu este implementata pentru %1")
                           .arg(QString::fromLatin1(metaObject()->className())));
    return false;
}

void TEditorGeneric::Salveaza(int, int, const QString&) {}

void TEditorGeneric::LaAfisare() {}

int TEditorGeneric::RandPentru(int idElev, int idEntitate, const QString& asociatCu)
{
    // For "ELEVI", 5, 9 the result is 5; for any other table name it is 9.
    return asociatCu == QLatin1String("ELEVI") ? idElev : idEntitate;
}
