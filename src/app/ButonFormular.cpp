/*
 * A push button labelled with a print handler's name; a click prepares that handler's form for the
 * graduate selected in the list.
 */
#include "app/ButonFormular.h"

#include "common/Mesaje.h"
#include "editors/SelectieLista.h"
#include "printing/PregatireFormular.h"

#include <QTreeWidget>

TButonFormular::TButonFormular(TDm& dm, const THandlerFormularDePrintat& handler, QTreeWidget* lista,
                               QWidget* parent)
    : QPushButton(handler.Denumire, parent), handler_(handler), lista_(lista)
{
    setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    // The click's work runs inside Mesaje::Protejat. dm is captured by reference, and handler_ is
    // a reference member, so both must outlive the button.
    connect(this, &QPushButton::clicked, this,
            [this, &dm] { Mesaje::Protejat([this, &dm] { PregatesteFormular(*this, dm); }); });
}

int TButonFormular::ElevSelectat() const
{
    return IdSelectat(lista_, QStringLiteral("Va rog selectati un elev!"));
}
