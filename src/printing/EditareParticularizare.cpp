/*
 * Opens the field editor on a text area's customisation record, then writes the list of
 * customisations back to storage. This happens both after the dialog ends and when it throws.
 */
#include "printing/EditareParticularizare.h"

#include "app/AsezareFerestre.h"
#include "printing/EditorTextFormular.h"
#include "printing/FontFormular.h"
#include "printing/FormularTextArea.h"
#include "printing/ListaParticularizareTextArea.h"
#include "printing/VedereZona.h"

namespace {

void Editeaza(TFormularTextArea& zona, TVedereZona* vedere)
{
    const TParticularizareTextArea* inainte = Particularizare(zona, true);
    TEditorTextFormular dialog(vedere ? vedere->window() : nullptr);
    // The font preselected is the record's own font when it has one, otherwise the area's current
    // font.
    dialog.Arata(*inainte, zona.SursaText,
                 FormularZonei(zona).findChildren<TFontFormular*>(QString(), Qt::FindDirectChildrenOnly),
                 inainte->Font ? inainte->Font.data() : zona.Font());
    CenterOnMonitor(&dialog);
    // The hot state is cleared before the modal loop starts.
    if (vedere)
        vedere->SetHot(false);
    // On cancel the record stays untouched, though the caller still saves the list.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Looked up again: the record must not be held across the dialog's event loop.
    dialog.Preia(*Particularizare(zona, true));
    zona.FontSchimbat();  // its look changed: its views repaint
}

}

void EditeazaParticularizare(TFormularTextArea& zona, TVedereZona* vedere)
{
    try {
        Editeaza(zona, vedere);
    } catch (...) {
        // The list is saved before the exception is rethrown, so a record made for the dialog is
        // not lost.
        ListaParticularizari().Salveaza();
        throw;
    }
    ListaParticularizari().Salveaza();
}
