#pragma once

#include "editors/CasetaSugestii.h"
#include "editors/EditorCampValoare.h"
#include "valuerules/CaractereStocate.h"

// Free text, with the texts already stored for the same field offered under the
// box as one types. Keeps 256 characters.
class TEditorCampText : public TEditorCampValoare {
    Q_OBJECT
public:
    explicit TEditorCampText(TDm& dm, QWidget* parent = nullptr);

    void Incarca(const QString& codFormular, const QString& codPagina, const QString& codCamp,
                 const QString& asociatCu, int idElev, int idEntitate) override;
    bool PotSalva() override { return true; }
    void LaAfisare() override;
    QString TextControl() const override { return camp_->text(); }
    void PuneTextStocat(const QString& text) override { camp_->setText(text); }
    int CaractereStocate() const override { return CaractereText; }

    TCasetaSugestii* Camp() const { return camp_; }

private:
    // The texts stored for this field, for any record, once each: those that begin
    // with a letter in either case, or all of them when no letter is given.
    QStringList TexteStocate(const QString& litera) const;
    void CaretLaSfarsit();
    TCasetaSugestii* camp_;
};
