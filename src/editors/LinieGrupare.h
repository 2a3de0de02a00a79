#pragma once

#include "editors/EditorGeneric.h"

// Editors side by side on one line, sharing its width by their suggested widths.
class TLinieGrupare : public QWidget {
    Q_OBJECT
public:
    explicit TLinieGrupare(QWidget* parent = nullptr);

    TListaEditorGeneric Editoare;

    void AdaugaEditor(TEditorGeneric* editor);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ImparteLatimea();
};
