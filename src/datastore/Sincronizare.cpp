/*
 * Brings three tables into line with the definitions compiled into the program: the registered
 * table list, a fixed set of data type names and the registered diploma profile. Each function
 * writes through dm.Q1 inside a transaction guarded on dm.Tr and commits once at its end, so a
 * throw part way commits none of its writes. TABELE and TIPURI_DE_DATE only gain or update rows.
 * PROFIL_DIPLOMA is made to match the list exactly, with dm.Q2 deleting while dm.Q1 walks the
 * table.
 */
#include "datastore/Sincronizare.h"

#include "common/EMerovat.h"
#include "datastore/Dm.h"
#include "datastore/GardaTranzactie.h"
#include "profile/RegistruProfil.h"

#include <QSet>
#include <QStringList>

// Throws before any transaction starts when no table list class is registered. A row of TABELE
// whose name is no longer listed is neither updated nor deleted.
void SyncTabele(TDm& dm)
{
    const TClasaListaTabel* clasa = TabeleInregistrate();
    if (!clasa)
        throw EMerovat(QStringLiteral("Nu ai inclus nici o \"lista tabel\""));
    const std::unique_ptr<TListaLiniiTabel> lista = clasa->Create();
    TGardaTranzactie garda(dm.Tr);
    for (int i = 0; i < lista->Count(); ++i) {
        const TLinieTabel& linie = lista->Items(i);
        // The update writes NUME_TABEL back with its own value, so only EXP_DENUMIRE changes. A
        // name listed twice is inserted for its first line and updated by the next, and the later
        // line wins.
        const bool exista = ExistaRand(dm.Q1, QStringLiteral("select    * from    TABELE where    (NUME_TABEL = :NUME_TABEL)"),
                                       {{QStringLiteral("NUME_TABEL"), linie.NUME_TABEL}});
        dm.Q1.SetSQL(exista ? QStringLiteral("update    TABELE set    NUME_TABEL = :NUME_TABEL, EXP_DENUMIRE = :EXP_DENUMIRE where    (NUME_TABEL = :NUME_TABEL)")
                            : QStringLiteral("insert into    TABELE    (NUME_TABEL, EXP_DENUMIRE) values    (:NUME_TABEL, :EXP_DENUMIRE)"));
        dm.Q1.SetParam(QStringLiteral("NUME_TABEL"), linie.NUME_TABEL);
        dm.Q1.SetParam(QStringLiteral("EXP_DENUMIRE"), linie.EXP_DENUMIRE);
        dm.Q1.ExecSQL();
    }
    garda.Commit();
}

void SyncTipuriDeDate(TDm& dm)
{
    // Each name is inserted only when missing. An existing row is left as it is, and names outside
    // this list are never removed.
    const QStringList tipuri = {QStringLiteral("TEXT"), QStringLiteral("CF"), QStringLiteral("SIRUES"),
                                QStringLiteral("CNP"), QStringLiteral("NOTA"), QStringLiteral("CALIFICATIV"),
                                QStringLiteral("NOTA sau CALIFICATIV")};
    TGardaTranzactie garda(dm.Tr);
    for (const QString& tip : tipuri) {
        if (ExistaRand(dm.Q1, QStringLiteral("select * from TIPURI_DE_DATE where TIP_DE_DATE = :TIP_DE_DATE"),
                       {{QStringLiteral("TIP_DE_DATE"), tip}}))
            continue;
        dm.Q1.SetSQL(QStringLiteral("insert into TIPURI_DE_DATE (TIP_DE_DATE) values (:TIP_DE_DATE)"));
        dm.Q1.SetParam(QStringLiteral("TIP_DE_DATE"), tip);
        dm.Q1.ExecSQL();
    }
    garda.Commit();
}

namespace {

// The NUL separator keeps different splits apart: ("AB","C","D") and ("A","BC","D") give different
// keys, as long as no code itself holds a NUL.
QString Cheie(const QString& formular, const QString& pagina, const QString& camp)
{
    return formular + QChar(0) + pagina + QChar(0) + camp;
}

void ScrieLinie(TQuery& q, const TLinieProfilDiploma& linie, bool exista)
{
    // The update leaves ONOREZ_SIMILAR and the three key columns untouched, so a user's choice
    // survives each start. Only a newly inserted line gets 'DA'.
    q.SetSQL(exista
        ? QStringLiteral("update    PROFIL_DIPLOMA set    SIMILAR_CU = :SIMILAR_CU, ETICHETA_EDITOR = :ETICHETA_EDITOR,    FORMULA = :FORMULA, VIZIBIL = :VIZIBIL, TIP_DE_DATE = :TIP_DE_DATE,    ASOCIAT_CU = :ASOCIAT_CU, GRUP = :GRUP, LATIME_SUGERATA=:LATIME_SUGERATA, COD_LINIE=:COD_LINIE, ORDINE=:ORDINE where    (COD_FORMULAR = :COD_FORMULAR) and (COD_PAGINA = :COD_PAGINA) and (COD_CAMP = :COD_CAMP)")
        : QStringLiteral("insert into    PROFIL_DIPLOMA    (COD_FORMULAR, COD_PAGINA, COD_CAMP, SIMILAR_CU, ONOREZ_SIMILAR,    ETICHETA_EDITOR, FORMULA, VIZIBIL, TIP_DE_DATE, ASOCIAT_CU, GRUP, LATIME_SUGERATA, COD_LINIE, ORDINE) values    (:COD_FORMULAR, :COD_PAGINA, :COD_CAMP, :SIMILAR_CU, 'DA',    :ETICHETA_EDITOR, :FORMULA, :VIZIBIL, :TIP_DE_DATE, :ASOCIAT_CU, :GRUP, :LATIME_SUGERATA, :COD_LINIE, :ORDINE)"));
    q.SetParam(QStringLiteral("COD_FORMULAR"), linie.COD_FORMULAR);
    q.SetParam(QStringLiteral("COD_PAGINA"), linie.COD_PAGINA);
    q.SetParam(QStringLiteral("COD_CAMP"), linie.COD_CAMP);
    // A QString, even an empty one, is written as text, never as NULL.
    q.SetParam(QStringLiteral("SIMILAR_CU"), linie.SIMILAR_CU);
    q.SetParam(QStringLiteral("ETICHETA_EDITOR"), linie.ETICHETA_EDITOR);
    q.SetParam(QStringLiteral("FORMULA"), linie.FORMULA);
    q.SetParam(QStringLiteral("VIZIBIL"), linie.VIZIBIL);
    q.SetParam(QStringLiteral("TIP_DE_DATE"), linie.TIP_DE_DATE);
    q.SetParam(QStringLiteral("ASOCIAT_CU"), linie.ASOCIAT_CU);
    q.SetParam(QStringLiteral("GRUP"), linie.GRUP);
    q.SetParam(QStringLiteral("COD_LINIE"), linie.COD_LINIE);
    q.SetParam(QStringLiteral("LATIME_SUGERATA"), linie.LATIME_SUGERATA);
    q.SetParam(QStringLiteral("ORDINE"), linie.ORDINE);
    q.ExecSQL();
}

}

void SyncProfil(TDm& dm)
{
    const TClasaProfilDiploma* clasa = ProfilInregistrat();
    if (!clasa)
        throw EMerovat(QStringLiteral("Nu ai inclus nici o \"lista profil\""));
    const std::unique_ptr<TListaLiniiProfilDiploma> lista = clasa->Create();
    TGardaTranzactie garda(dm.Tr);
    // Holds the keys of every listed line, so the second pass can tell which stored rows are no
    // longer listed.
    QSet<QString> chei;
    for (int i = 0; i < lista->Count(); ++i) {
        const TLinieProfilDiploma& linie = lista->Items(i);
        chei.insert(Cheie(linie.COD_FORMULAR, linie.COD_PAGINA, linie.COD_CAMP));
        const bool exista = ExistaRand(dm.Q1, QStringLiteral("select    * from    PROFIL_DIPLOMA where    (COD_FORMULAR = :COD_FORMULAR) and (COD_PAGINA = :COD_PAGINA) and (COD_CAMP = :COD_CAMP)"),
                                       {{QStringLiteral("COD_FORMULAR"), linie.COD_FORMULAR},
                                        {QStringLiteral("COD_PAGINA"), linie.COD_PAGINA},
                                        {QStringLiteral("COD_CAMP"), linie.COD_CAMP}});
        ScrieLinie(dm.Q1, linie, exista);
    }
    // Rows whose key left the list go; their values in "DATE" stay.
    dm.Q1.SetSQL(QStringLiteral("select COD_FORMULAR, COD_PAGINA, COD_CAMP from PROFIL_DIPLOMA"));
    dm.Q2.SetSQL(QStringLiteral("delete from PROFIL_DIPLOMA where (COD_FORMULAR = :COD_FORMULAR) and (COD_PAGINA = :COD_PAGINA) and (COD_CAMP = :COD_CAMP)"));
    // Q1 keeps the cursor over PROFIL_DIPLOMA open while Q2 deletes, which is why the deletion
    // needs a second query. The cursor reads inside the same transaction, so the lines just
    // written are seen and kept through the key set.
    for (dm.Q1.Open(); !dm.Q1.Eof(); dm.Q1.Next()) {
        const QString formular = dm.Q1.FieldByName(QStringLiteral("COD_FORMULAR")).AsString();
        const QString pagina = dm.Q1.FieldByName(QStringLiteral("COD_PAGINA")).AsString();
        const QString camp = dm.Q1.FieldByName(QStringLiteral("COD_CAMP")).AsString();
        if (chei.contains(Cheie(formular, pagina, camp)))
            continue;
        dm.Q2.SetParam(QStringLiteral("COD_FORMULAR"), formular);
        dm.Q2.SetParam(QStringLiteral("COD_PAGINA"), pagina);
        dm.Q2.SetParam(QStringLiteral("COD_CAMP"), camp);
        dm.Q2.ExecSQL();
    }
    dm.Q1.Close();
    // The upserts and the deletions commit together, in one step.
    garda.Commit();
}
