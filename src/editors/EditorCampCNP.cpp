/*
 * A code that fails the check is saved only after the user confirms it; a valid code asks nothing.
 */
#include "editors/EditorCampCNP.h"

#include "common/Mesaje.h"
#include "valuerules/CNPValid.h"

bool TEditorCampCNP::PotSalva()
{
    return CNPValid(Camp()->text())
           || Mesaje::Confirmare(QStringLiteral("Codul numeric personal este eronat! Sigur doriti sa ontinuati?"));
}
