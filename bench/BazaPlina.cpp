/*
 * Builds the filled benchmark database inside one transaction: one school with its school fields
 * written, then numarElevi graduates, each given every field the profile associates with ELEVI and
 * linked to that school. primulElev keeps the first generated id, so callers can reach any
 * graduate by offset.
 */
#include "bench/BazaPlina.h"

#include "datastore/GardaTranzactie.h"
#include "profile/RegistruProfil.h"

TBazaPlina::TBazaPlina(int elevi) : numarElevi(elevi)
{
    TDm& d = *dm;
    const int scoala = BazaTest::AdaugaInregistrare(d, "SCOALA");
    const auto profil = ProfilInregistrat()->Create();
    TGardaTranzactie garda(d.Tr);
    for (int i = 0; i < profil->Count(); ++i) {
        const TLinieProfilDiploma& l = profil->Items(i);
        if (l.ASOCIAT_CU == QLatin1String("SCOALA"))
            BazaTest::ScrieValoare(d, l.COD_PAGINA, l.COD_CAMP, "SCOALA", scoala, "Scoala " + l.COD_CAMP);
    }
    for (int e = 0; e < numarElevi; ++e) {
        d.Q1.SetSQL("insert into ELEVI (ID_ELEVI) values (gen_id(G_ID_ELEVI, 1))");
        d.Q1.ExecSQL();
        // With an increment of 0, gen_id reads the generator without advancing it, so this returns
        // the id the insert above just took.
        const int elev = BazaTest::Intreg(d, "select gen_id(G_ID_ELEVI, 0) as R from RDB$DATABASE");
        if (e == 0)
            primulElev = elev;
        for (int i = 0; i < profil->Count(); ++i) {
            const TLinieProfilDiploma& l = profil->Items(i);
            if (l.ASOCIAT_CU != QLatin1String("ELEVI"))
                continue;
            // CNP fields get "2" plus the id zero-padded to 12 digits (id 42 gives
            // "2000000000042"); other fields get the field code, a space and the id.
            const QString valoare = l.TIP_DE_DATE == QLatin1String("CNP")
                                        ? QStringLiteral("2%1").arg(elev, 12, 10, QLatin1Char('0'))
                                        : QStringLiteral("%1 %2").arg(l.COD_CAMP).arg(elev);
            BazaTest::ScrieValoare(d, l.COD_PAGINA, l.COD_CAMP, "ELEVI", elev, valoare);
        }
        d.LegaElev(elev, "SCOALA", scoala);
    }
    garda.Commit();
}
