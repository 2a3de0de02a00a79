#pragma once

#include "editors/EditorCampValoare.h"

class TKelNumEdit;

// A grade between 5 and 10 with two decimals, or nothing. Shown as a number
// (9,5 shows as 9,50); stored as typed.
class TEditorCampNota : public TEditorCampValoare {
    Q_OBJECT
public:
    explicit TEditorCampNota(TDm& dm, QWidget* parent = nullptr);

    void Incarca(const QString& codFormular, const QString& codPagina, const QString& codCamp,
                 const QString& asociatCu, int idElev, int idEntitate) override;
    bool PotSalva() override;
    QString TextControl() const override;
    void PuneTextStocat(const QString& text) override;

    TKelNumEdit* KelNumEdit1() const { return kelNumEdit1_; }

private:
    TKelNumEdit* kelNumEdit1_;
};
