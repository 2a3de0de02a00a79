#pragma once

#include "controls/KelNumEdit.h"
#include "editors/DialogInregistrare.h"
#include "editors/EditorCampNota.h"
#include "editors/EditorGenericComplex.h"

#include <QPushButton>

// Filling a record dialog as a user would, for the tests.
namespace CompletareDialog {

// The dialog's editor of a field, or nullptr.
inline TEditorGeneric* Editor(TDialogInregistrare& dialog, const char* camp)
{
    for (TEditorGeneric* e : dialog.Editor->Editoare) {
        if (e->CodCamp == QLatin1String(camp))
            return e;
    }
    return nullptr;
}

// Types text into a field: a grade into its numeric control, anything else as its stored text.
inline void Scrie(TDialogInregistrare& dialog, const char* camp, const QString& text)
{
    TEditorGeneric* e = Editor(dialog, camp);
    if (auto* nota = qobject_cast<TEditorCampNota*>(e))
        nota->KelNumEdit1()->SetText(text);
    else
        static_cast<TEditorCampValoare*>(e)->PuneTextStocat(text);
}

inline void ApasaOk(QDialog& dialog)
{
    for (QPushButton* buton : dialog.findChildren<QPushButton*>()) {
        if (buton->text() == QLatin1String("Ok"))
            buton->click();
    }
}

}
