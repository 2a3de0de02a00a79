/*
 * Gives the base editor a plain one-line box as its control.
 */
#include "editors/EditorCampLinie.h"

TEditorCampLinie::TEditorCampLinie(TDm& dm, QWidget* parent) : TEditorCampValoare(dm, parent), camp_(new QLineEdit(this))
{
    SeteazaControl(camp_);
}
