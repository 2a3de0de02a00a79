#pragma once

#include "editors/EditorGeneric.h"
#include "valuerules/CaractereStocate.h"

// A field editor whose value is one text in "DATE": loads it into its control
// and writes it back, cut to the number of characters the type keeps.
class TEditorCampValoare : public TEditorGeneric {
    Q_OBJECT
public:
    using TEditorGeneric::TEditorGeneric;

    void Incarca(const QString& codFormular, const QString& codPagina, const QString& codCamp,
                 const QString& asociatCu, int idElev, int idEntitate) override;
    void Salveaza(int idElev, int idEntitate, const QString& asociatCu) override;

    // The text as typed, and the control's filling with a stored text.
    virtual QString TextControl() const = 0;
    virtual void PuneTextStocat(const QString& text) = 0;
    // How many characters are kept on save.
    virtual int CaractereStocate() const { return CaractereAlteTipuri; }

protected:
    // Opens on Q1 this field's value row of record id of table asociatCu.
    void DeschideRandul(const QString& asociatCu, int id);
};
