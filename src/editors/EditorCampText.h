#pragma once

#include "editors/EditorCampValoare.h"
#include "valuerules/CaractereStocate.h"

#include <QComboBox>

// Free text with the texts already stored for the same field offered in a
// drop-down list. Keeps 256 characters.
class TEditorCampText : public TEditorCampValoare {
    Q_OBJECT
public:
    explicit TEditorCampText(TDm& dm, QWidget* parent = nullptr);

    void Incarca(const QString& codFormular, const QString& codPagina, const QString& codCamp,
                 const QString& asociatCu, int idElev, int idEntitate) override;
    bool PotSalva() override { return true; }
    void LaAfisare() override;
    QString TextControl() const override { return camp_->currentText(); }
    void PuneTextStocat(const QString& text) override { camp_->setEditText(text); }
    int CaractereStocate() const override { return CaractereText; }

    QComboBox* Camp() const { return camp_; }

private:
    void CaretLaSfarsit();
    QComboBox* camp_;
};
