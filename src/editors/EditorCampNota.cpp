/*
 * Edits a grade in a numeric box. The limits are written as the grade times 10000, the scale that
 * AsCurrency is compared in here, so 5 is 50000 and 10 is 100000. PotSalva accepts an empty box,
 * or a grade between these limits inclusive.
 */
#include "editors/EditorCampNota.h"

#include "common/Mesaje.h"
#include "controls/KelNumEdit.h"
#include "valuerules/NotaDinText.h"

namespace {
constexpr qint64 notaMinima = 5 * 10000;
constexpr qint64 notaMaxima = 10 * 10000;
}

TEditorCampNota::TEditorCampNota(TDm& dm, QWidget* parent) : TEditorCampValoare(dm, parent), kelNumEdit1_(new TKelNumEdit(this))
{
    kelNumEdit1_->SetNoDots(true);
    kelNumEdit1_->SetAutoSelectOnEnter(true);
    kelNumEdit1_->SetKeepSelection(false);
    kelNumEdit1_->SetRightAlignNonEdit(false);
    SeteazaControl(kelNumEdit1_);
}

void TEditorCampNota::Incarca(const QString& codFormular, const QString& codPagina, const QString& codCamp,
                              const QString& asociatCu, int idElev, int idEntitate)
{
    TEditorCampValoare::Incarca(codFormular, codPagina, codCamp, asociatCu, idElev, idEntitate);
    // An absent grade and a grade of 0 both show as an empty box.
    if (kelNumEdit1_->CuDouaZecimale() == 0)
        kelNumEdit1_->SetText(QString());
}

void TEditorCampNota::PuneTextStocat(const QString& text) { kelNumEdit1_->SetAsCurrency(NotaDinText(text)); }

QString TEditorCampNota::TextControl() const { return kelNumEdit1_->Text(); }

bool TEditorCampNota::PotSalva()
{
    // An empty box means no grade and is always accepted; only a typed grade is range-checked.
    if (kelNumEdit1_->Text().trimmed().isEmpty())
        return true;
    const qint64 nota = kelNumEdit1_->AsCurrency();
    // For example, 4,99 fails here, while 10,00 also passes the upper check below.
    if (nota < notaMinima) {
        Mesaje::Avertizare(QStringLiteral("Nota este prea mica"));
        return false;
    }
    if (nota > notaMaxima) {
        Mesaje::Avertizare(QStringLiteral("Nota este prea mare"));
        return false;
    }
    return true;
}
