/*
 * Reads and writes the single text value a field editor keeps in the "DATE" table. There is one
 * row per form, page, field and record, and the record's id sits in the ID_ column named after its
 * table. Incarca fills the control from that row through PuneTextStocat. Salveaza trims
 * TextControl, cuts it to CaractereStocate and then inserts or updates the row. Both find the row
 * through DeschideRandul on Q1, and Salveaza writes through Q2.
 */
#include "editors/EditorCampValoare.h"

#include "datastore/Dm.h"
#include "datastore/NumeTabel.h"

namespace {

// Blanks and control characters at both ends go, as the user cannot see them.
QString FaraMarginiInvizibile(const QString& text)
{
    // Characters up to the blank (codes 0 to 32) are cut from each end. For "  Ion\t" the result
    // is "Ion", and a text made only of blanks becomes empty.
    int inceput = 0;
    int sfarsit = text.size();
    while (inceput < sfarsit && text[inceput] <= QLatin1Char(' '))
        ++inceput;
    while (sfarsit > inceput && text[sfarsit - 1] <= QLatin1Char(' '))
        --sfarsit;
    return text.mid(inceput, sfarsit - inceput);
}

}

void TEditorCampValoare::DeschideRandul(const QString& asociatCu, int id)
{
    // The table name becomes part of the column name ID_<table>, so only it is put into the SQL
    // text; the id and the three codes are bound as parameters.
    dm_.Q1.SetSQL(QStringLiteral("SELECT * FROM \"DATE\" WHERE (ID_%1=:ID) AND (COD_FORMULAR=:COD_FORMULAR) AND "
                                 "(COD_PAGINA=:COD_PAGINA) AND (COD_CAMP=:COD_CAMP)")
                      .arg(VerificaNumeTabel(asociatCu)));
    dm_.Q1.SetParam(QStringLiteral("ID"), id);
    dm_.Q1.SetParam(QStringLiteral("COD_FORMULAR"), CodFormular);
    dm_.Q1.SetParam(QStringLiteral("COD_PAGINA"), CodPagina);
    dm_.Q1.SetParam(QStringLiteral("COD_CAMP"), CodCamp);
    dm_.Q1.Open();
}

void TEditorCampValoare::Incarca(const QString& codFormular, const QString& codPagina, const QString& codCamp,
                                 const QString& asociatCu, int idElev, int idEntitate)
{
    TEditorGeneric::Incarca(codFormular, codPagina, codCamp, asociatCu, idElev, idEntitate);
    const TInchidereQuery inchidere(dm_.Q1);
    DeschideRandul(AsociatCu, IdRand);
    // With no row, or with a NULL text, the control keeps whatever it held before.
    if (!dm_.Q1.Eof() && !dm_.Q1.FieldByName(QStringLiteral("VALOARE_TEXT")).IsNull())
        PuneTextStocat(dm_.Q1.FieldByName(QStringLiteral("VALOARE_TEXT")).AsString());
}

void TEditorCampValoare::Salveaza(int idElev, int idEntitate, const QString& asociatCu)
{
    const int id = RandPentru(idElev, idEntitate, asociatCu);
    // Trimming comes before cutting, so leading blanks do not use up the limit; a text editor
    // keeps 256 characters.
    const QString valoare = FaraMarginiInvizibile(TextControl()).left(CaractereStocate());
    const TInchidereQuery inchidere(dm_.Q1);
    DeschideRandul(asociatCu, id);
    const bool exista = !dm_.Q1.Eof();
    if (!exista) {
        // A new row stores 0 as its number value, the same as the UPDATE branch writes.
        dm_.Q2.SetSQL(QStringLiteral("INSERT INTO \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_%1, VALOARE_TEXT, "
                                     "VALOARE_NUM) VALUES (:COD_FORMULAR, :COD_PAGINA, :COD_CAMP, :ID, :VALOARE_TEXT, 0)")
                          .arg(asociatCu));
        dm_.Q2.SetParam(QStringLiteral("VALOARE_TEXT"), valoare);
    } else {
        // The row belongs to this record alone: every other table's link column is cleared.
        QString sql = QStringLiteral("UPDATE \"DATE\" SET VALOARE_TEXT=:VAL, VALOARE_NUM=0");
        // Q1 still holds the row found above, so the list of tables is read through Q2, which is
        // closed and then reused for the UPDATE itself.
        dm_.Q2.SetSQL(QStringLiteral("SELECT NUME_TABEL FROM TABELE WHERE NUME_TABEL <> :TAB"));
        dm_.Q2.SetParam(QStringLiteral("TAB"), asociatCu);
        // With tables ELEVI and A in TABELE and asociatCu ELEVI, sql gains ", ID_A = NULL".
        for (dm_.Q2.Open(); !dm_.Q2.Eof(); dm_.Q2.Next())
            sql += QStringLiteral(", ID_") + VerificaNumeTabel(dm_.Q2.FieldByName(QStringLiteral("NUME_TABEL")).AsString())
                   + QStringLiteral(" = NULL");
        dm_.Q2.Close();
        dm_.Q2.SetSQL(sql + QStringLiteral(" WHERE (ID_%1=:ID) AND (COD_FORMULAR=:COD_FORMULAR) AND "
                                           "(COD_PAGINA=:COD_PAGINA) AND (COD_CAMP=:COD_CAMP)").arg(asociatCu));
        dm_.Q2.SetParam(QStringLiteral("VAL"), valoare);
    }
    // These four parameters have the same names in the INSERT and the UPDATE, so both branches
    // share them.
    dm_.Q2.SetParam(QStringLiteral("ID"), id);
    dm_.Q2.SetParam(QStringLiteral("COD_FORMULAR"), CodFormular);
    dm_.Q2.SetParam(QStringLiteral("COD_PAGINA"), CodPagina);
    dm_.Q2.SetParam(QStringLiteral("COD_CAMP"), CodCamp);
    dm_.Q2.ExecSQL();
}
