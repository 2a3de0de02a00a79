#pragma once

#include "editors/EditorCampLinie.h"

// The personal numeric code: a code that fails the check is kept only when the
// user confirms it.
class TEditorCampCNP : public TEditorCampLinie {
    Q_OBJECT
public:
    using TEditorCampLinie::TEditorCampLinie;
    bool PotSalva() override;
};
