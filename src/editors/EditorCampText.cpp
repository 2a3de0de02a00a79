#include "editors/EditorCampText.h"

#include "datastore/Dm.h"

#include <QLineEdit>

TEditorCampText::TEditorCampText(TDm& dm, QWidget* parent) : TEditorCampValoare(dm, parent), camp_(new QComboBox(this))
{
    camp_->setEditable(true);
    camp_->setInsertPolicy(QComboBox::NoInsert);
    SeteazaControl(camp_);
}

void TEditorCampText::Incarca(const QString& codFormular, const QString& codPagina, const QString& codCamp,
                              const QString& asociatCu, int idElev, int idEntitate)
{
    {
        const TInchidereQuery inchidere(dm_.Q1);
        dm_.Q1.SetSQL(QStringLiteral("select DISTINCT(VALOARE_TEXT) from \"DATE\" where (COD_FORMULAR=:COD_FORMULAR) "
                                     "and (COD_PAGINA=:COD_PAGINA) and (COD_CAMP=:COD_CAMP)"));
        dm_.Q1.SetParam(QStringLiteral("COD_FORMULAR"), codFormular);
        dm_.Q1.SetParam(QStringLiteral("COD_PAGINA"), codPagina);
        dm_.Q1.SetParam(QStringLiteral("COD_CAMP"), codCamp);
        for (dm_.Q1.Open(); !dm_.Q1.Eof(); dm_.Q1.Next())
            camp_->addItem(dm_.Q1.FieldByName(QStringLiteral("VALOARE_TEXT")).AsString());
    }
    camp_->setEditText(QString());
    TEditorCampValoare::Incarca(codFormular, codPagina, codCamp, asociatCu, idElev, idEntitate);
    CaretLaSfarsit();
}

void TEditorCampText::LaAfisare() { CaretLaSfarsit(); }

void TEditorCampText::CaretLaSfarsit()
{
    camp_->lineEdit()->deselect();
    camp_->lineEdit()->setCursorPosition(camp_->currentText().size());
}
