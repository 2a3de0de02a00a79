#include "editors/EditorCampText.h"

#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"

TEditorCampText::TEditorCampText(TDm& dm, QWidget* parent) : TEditorCampValoare(dm, parent), camp_(new TCasetaSugestii(this))
{
    SeteazaControl(camp_);
}

void TEditorCampText::Incarca(const QString& codFormular, const QString& codPagina, const QString& codCamp,
                              const QString& asociatCu, int idElev, int idEntitate)
{
    TEditorCampValoare::Incarca(codFormular, codPagina, codCamp, asociatCu, idElev, idEntitate);
    // Read when the user first types here or opens the list, not with the dialog: a
    // field's stored texts grow with the school. Typing reads only the texts that begin
    // with the first letter typed, through the value index.
    camp_->SeteazaSursa([this](const QString& litera) { return TexteStocate(litera); });
    CaretLaSfarsit();
}

QStringList TEditorCampText::TexteStocate(const QString& litera) const
{
    QString sql = QStringLiteral("select DISTINCT(VALOARE_TEXT) from \"DATE\" where (COD_FORMULAR=:COD_FORMULAR) "
                                 "and (COD_PAGINA=:COD_PAGINA) and (COD_CAMP=:COD_CAMP)");
    if (!litera.isEmpty())
        sql += QStringLiteral(" and (VALOARE_TEXT starting with :MARE or VALOARE_TEXT starting with :MICA)");
    QStringList texte;
    TGardaTranzactie garda(dm_.Tr);
    {
        const TInchidereQuery inchidere(dm_.Q1);
        dm_.Q1.SetSQL(sql);
        dm_.Q1.SetParam(QStringLiteral("COD_FORMULAR"), CodFormular);
        dm_.Q1.SetParam(QStringLiteral("COD_PAGINA"), CodPagina);
        dm_.Q1.SetParam(QStringLiteral("COD_CAMP"), CodCamp);
        if (!litera.isEmpty()) {
            dm_.Q1.SetParam(QStringLiteral("MARE"), litera.toUpper());
            dm_.Q1.SetParam(QStringLiteral("MICA"), litera.toLower());
        }
        for (dm_.Q1.Open(); !dm_.Q1.Eof(); dm_.Q1.Next()) {
            // An empty text is nothing to choose.
            const QString text = dm_.Q1.FieldByName(QStringLiteral("VALOARE_TEXT")).AsString();
            if (!text.isEmpty())
                texte << text;
        }
    }
    garda.Rollback();
    return texte;
}

void TEditorCampText::LaAfisare() { CaretLaSfarsit(); }

void TEditorCampText::CaretLaSfarsit()
{
    camp_->deselect();
    camp_->setCursorPosition(camp_->text().size());
}
