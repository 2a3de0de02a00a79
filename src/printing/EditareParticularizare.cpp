#include "printing/EditareParticularizare.h"

#include "app/AsezareFerestre.h"
#include "printing/EditorTextFormular.h"
#include "printing/FontFormular.h"
#include "printing/FormularTextArea.h"
#include "printing/ListaParticularizareTextArea.h"

namespace {

void Editeaza(TFormularTextArea& zona)
{
    const TParticularizareTextArea* inainte = Particularizare(zona, true);
    QWidget* fereastra = zona.window();
    TEditorTextFormular dialog(fereastra);
    dialog.Arata(*inainte, zona.SursaText, fereastra->findChildren<TFontFormular*>(QString(), Qt::FindDirectChildrenOnly),
                 inainte->Font ? inainte->Font.data() : zona.Font());
    CenterOnMonitor(&dialog);
    zona.SetHot(false);
    zona.update();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Looked up again: the record must not be held across the dialog's event loop.
    dialog.Preia(*Particularizare(zona, true));
    zona.update();
}

}

void EditeazaParticularizare(TFormularTextArea& zona)
{
    try {
        Editeaza(zona);
    } catch (...) {
        ListaParticularizari().Salveaza();
        throw;
    }
    ListaParticularizari().Salveaza();
}
