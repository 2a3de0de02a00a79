/*
 * Edits the ONOREZ_SIMILAR and ASOCIAT_CU columns of one PROFIL_DIPLOMA row, found by its form,
 * page and field codes. IncarcaLinie reads the row into the combo box and the line edit and keeps
 * the three codes. Ok later writes both columns back under those codes, so IncarcaLinie must run
 * first. Both methods share dm_.Q1, and each opens its own transaction on dm_.Tr.
 */
#include "editors/ModificaLinieProfil.h"

#include "app/AsezareFerestre.h"
#include "common/EMerovat.h"
#include "common/Mesaje.h"
#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TModificaLinieProfil::TModificaLinieProfil(TDm& dm, QWidget* parent)
    : QDialog(parent), OnorezSimilar(new QComboBox(this)), AsociatCu(new QLineEdit(this)), dm_(dm)
{
    setWindowTitle(QStringLiteral("Modifica linie profil"));
    setFixedSize(296, 128);
    (new QLabel(QStringLiteral("Onorez similar"), this))->move(16, 8);
    // The item order matters: IncarcaLinie picks items by index 0, 1 and 2, and Ok writes
    // currentText() as it stands, so these texts must be the values kept in ONOREZ_SIMILAR.
    OnorezSimilar->addItems({QStringLiteral("DA"), QStringLiteral("SELECTIV"), QStringLiteral("NU")});
    OnorezSimilar->setGeometry(32, 24, 257, 24);
    (new QLabel(QStringLiteral("Asociat cu"), this))->move(16, 56);
    AsociatCu->setGeometry(32, 72, 257, 22);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setGeometry(138, 98, 75, 25);
    ok->setDefault(true);
    auto* renunt = new QPushButton(QStringLiteral("Renunt"), this);
    renunt->setGeometry(218, 98, 75, 25);
    // Ok runs inside Mesaje::Protejat; when Ok throws, accept() is never reached and the dialog
    // stays open for another try.
    connect(ok, &QPushButton::clicked, this, [this] { Mesaje::Protejat([this] { Ok(); }); });
    connect(renunt, &QPushButton::clicked, this, &QDialog::reject);
    CenterOnMonitor(this);
}

void TModificaLinieProfil::IncarcaLinie(const QString& codFormular, const QString& codPagina, const QString& codCamp)
{
    CodFormular = codFormular;
    CodPagina = codPagina;
    CodCamp = codCamp;
    TGardaTranzactie garda(dm_.Tr);
    const TInchidereQuery inchidere(dm_.Q1);
    dm_.Q1.SetSQL(QStringLiteral("select    ONOREZ_SIMILAR, ASOCIAT_CU from    PROFIL_DIPLOMA where    "
                                 "(COD_FORMULAR = :COD_FORMULAR) and (COD_PAGINA = :COD_PAGINA) and (COD_CAMP = :COD_CAMP)"));
    dm_.Q1.SetParam(QStringLiteral("COD_FORMULAR"), codFormular);
    dm_.Q1.SetParam(QStringLiteral("COD_PAGINA"), codPagina);
    dm_.Q1.SetParam(QStringLiteral("COD_CAMP"), codCamp);
    dm_.Q1.Open();
    // With no matching row, Eof leaves onorez empty, and the next line shows that as "NU" (index
    // 2); any other unknown value also falls to "NU".
    const QString onorez = dm_.Q1.Eof() ? QString() : dm_.Q1.FieldByName(QStringLiteral("ONOREZ_SIMILAR")).AsString();
    OnorezSimilar->setCurrentIndex(onorez == QLatin1String("DA") ? 0 : onorez == QLatin1String("SELECTIV") ? 1 : 2);
    AsociatCu->setText(dm_.Q1.Eof() ? QString() : dm_.Q1.FieldByName(QStringLiteral("ASOCIAT_CU")).AsString());
    dm_.Q1.Close();
    // Only reads were done, so the transaction is rolled back rather than committed.
    garda.Rollback();
}

void TModificaLinieProfil::Ok()
{
    const QString asociatCu = AsociatCu->text();
    TGardaTranzactie garda(dm_.Tr);
    // The owner must be one of the entity tables, or the field would vanish from
    // every dialog and its values could not be read.
    QStringList tabele;
    // The valid names are read fresh on each Ok, in NUME_TABEL order, which is also the order the
    // error message lists them in.
    dm_.Q1.SetSQL(QStringLiteral("select NUME_TABEL from TABELE order by NUME_TABEL"));
    for (dm_.Q1.Open(); !dm_.Q1.Eof(); dm_.Q1.Next())
        tabele << dm_.Q1.FieldByName(QStringLiteral("NUME_TABEL")).AsString();
    dm_.Q1.Close();
    // The match is exact, so a name that differs only in case is refused.
    if (!tabele.contains(asociatCu))
        throw EMerovat(QStringLiteral("\"%1\" nu este numele unui tabel al programului. La \"Asociat cu\" "
                                      "scrieti unul dintre: %2.")
                           .arg(asociatCu, tabele.join(QStringLiteral(", "))));
    dm_.Q1.SetSQL(QStringLiteral("update    PROFIL_DIPLOMA set    ONOREZ_SIMILAR = :ONOREZ_SIMILAR, ASOCIAT_CU = "
                                 ":ASOCIAT_CU where    (COD_FORMULAR = :COD_FORMULAR)    and    (COD_PAGINA = "
                                 ":COD_PAGINA)    and    (COD_CAMP = :COD_CAMP)"));
    dm_.Q1.SetParam(QStringLiteral("ONOREZ_SIMILAR"), OnorezSimilar->currentText());
    dm_.Q1.SetParam(QStringLiteral("ASOCIAT_CU"), asociatCu);
    dm_.Q1.SetParam(QStringLiteral("COD_FORMULAR"), CodFormular);
    dm_.Q1.SetParam(QStringLiteral("COD_PAGINA"), CodPagina);
    dm_.Q1.SetParam(QStringLiteral("COD_CAMP"), CodCamp);
    dm_.Q1.ExecSQL();
    // The commit comes only after the update has run, and the dialog closes with accept() only
    // after the commit.
    garda.Commit();
    accept();
}
