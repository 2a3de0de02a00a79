/*
 * Tests how TDm reads diploma field values and names records. A profile line in PROFIL_DIPLOMA
 * decides, through ONOREZ_SIMILAR and SIMILAR_CU, whether a field yields its own value or a
 * similar field's value. ASOCIAT_CU decides which linked table holds the value. The fixture edits
 * those lines with SQL, reads values for its graduate, and expands templates inside a transaction
 * guard, since ParseExp requires an active transaction. Other tests cover the list of graduates
 * and its index, profile changes made over a second connection, and TValoriCitite reading several
 * fields in one pass. Reads must leave the caller's transaction state as they found it.
 */
#include "common/EMerovat.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/IndexLista.h"
#include "datastore/NumeElevi.h"
#include "datastore/ValoriCitite.h"
#include "profile/RegistruProfil.h"
#include "support/BazaTest.h"

#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

class ValoriTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    int elev = AdaugaInregistrare(*dm, "ELEVI");
    int scoala = AdaugaInregistrare(*dm, "SCOALA");

    // The default "-" leaves SIMILAR_CU as it is, and any other value, blanks included, is written
    // to it. The update hits only the line with the given page and field codes.
    void Linie(const char* pagina, const char* camp, const QString& onorez, const QString& similar = "-")
    {
        QString sql = QStringLiteral("update PROFIL_DIPLOMA set ONOREZ_SIMILAR = '%1'").arg(onorez);
        if (similar != "-")
            sql += QStringLiteral(", SIMILAR_CU = '%1'").arg(similar);
        Executa(*dm, sql + QStringLiteral(" where COD_PAGINA = '%1' and COD_CAMP = '%2'").arg(pagina, camp));
    }
    QString Valoare(const char* pagina, const char* camp, int id = -1)
    {
        // An id below zero selects the fixture's graduate.
        return dm->GetValoare("Merovat", pagina, camp, id < 0 ? elev : id);
    }
    QString Nume(const QString& sablon, int id = -1)
    {
        // The guard keeps a transaction active for the call, which ParseExp needs.
        TGardaTranzactie garda(dm->Tr);
        return dm->ParseExp(sablon, id < 0 ? elev : id);
    }
};

}

TEST_F(ValoriTest, HonouringModesOfASimilarField)
{
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, "POPESCU ION");
    ScrieValoare(*dm, "FATA", "D_NUME", "ELEVI", elev, "Popescu Ion");
    const struct {
        const char* onorez;
        const char* similar;
        const char* asteptat;
    } cazuri[] = {
        {"DA", "-", "POPESCU ION"},
        {"ORICE", "-", "POPESCU ION"},
        {"selectiv", "-", "POPESCU ION"},  // compared exactly: not the own-first mode
        {"NU", "-", "Popescu Ion"},
        {"nU", "-", "Popescu Ion"},
        {"", "-", "Popescu Ion"},
        {"DA", "   ", "Popescu Ion"},      // a blank reference always means the own value
        {"SELECTIV", "Merovat.FATA.C_NUME", "Popescu Ion"},
        {"OPTIONAL", "-", "Popescu Ion"},
    };
    // All the cases rewrite the same line, so when similar is "-" the SIMILAR_CU left by the case
    // before stays. The first six cases use the profile's own reference, which yields C_NUME:
    // "DA", "ORICE" and "selectiv" give "POPESCU ION", while "NU", "nU" and "" give the own value.
    // A reference of blanks, and "SELECTIV" with an own value present, give the own value.
    for (const auto& caz : cazuri) {
        Linie("FATA", "D_NUME", caz.onorez, caz.similar);
        EXPECT_EQ(Valoare("FATA", "D_NUME"), caz.asteptat) << caz.onorez << "|" << caz.similar;
    }
}

TEST_F(ValoriTest, OwnFirstFallsBackWhenTheOwnValueIsMissingOrEmpty)
{
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, "POPESCU ION");
    // With "SELECTIV" the own value wins only when it exists and is not empty. A missing or empty
    // D_NUME falls back to C_NUME. Under "NU" the empty own value is returned as it is.
    Linie("FATA", "D_NUME", "SELECTIV");
    EXPECT_EQ(Valoare("FATA", "D_NUME"), "POPESCU ION");
    ScrieValoare(*dm, "FATA", "D_NUME", "ELEVI", elev, "");
    EXPECT_EQ(Valoare("FATA", "D_NUME"), "POPESCU ION");
    Linie("FATA", "D_NUME", "NU");
    EXPECT_EQ(Valoare("FATA", "D_NUME"), "");
}

TEST_F(ValoriTest, SchoolFieldsAreReadThroughTheLinkAndChainsFollowEachLinesMode)
{
    ScrieValoare(*dm, "FATA", "C_SCOALA_PROVENIENTA_L1", "SCOALA", scoala, "Liceul Tehnologic Nr. 1");
    ScrieValoare(*dm, "FATA", "D_SCOALA_ORGANIZATOARE", "SCOALA", scoala, "Scoala Profesionala Arad");
    ScrieValoare(*dm, "SPATE", "D_SCOALA_ORGANIZATOARE", "SCOALA", scoala, "Spate propriu");
    // Until the graduate is linked, school fields read as "" even though the school has values.
    EXPECT_EQ(Valoare("FATA", "C_SCOALA_PROVENIENTA_L1"), "");
    EXPECT_EQ(Valoare("SPATE", "C_SCOALA_ORGANIZATOARE"), "");

    dm->LegaElev(elev, "SCOALA", scoala);
    EXPECT_EQ(Valoare("FATA", "C_SCOALA_PROVENIENTA_L1"), "Liceul Tehnologic Nr. 1");
    EXPECT_EQ(Valoare("FATA", "D_SCOALA_PROVENIENTA_L1"), "Liceul Tehnologic Nr. 1");
    // SPATE.C_SCOALA_ORGANIZATOARE first yields the FATA.D_SCOALA_ORGANIZATOARE value. Once the
    // SPATE.D line is "SELECTIV", its own value "Spate propriu" is used instead.
    EXPECT_EQ(Valoare("SPATE", "C_SCOALA_ORGANIZATOARE"), "Scoala Profesionala Arad");
    Linie("SPATE", "D_SCOALA_ORGANIZATOARE", "SELECTIV");
    EXPECT_EQ(Valoare("SPATE", "C_SCOALA_ORGANIZATOARE"), "Spate propriu");

    const int altElev = AdaugaInregistrare(*dm, "ELEVI");
    // A graduate with no link gets "", and the first graduate's school is not reused.
    EXPECT_EQ(Valoare("FATA", "C_SCOALA_PROVENIENTA_L1", altElev), "");
}

TEST_F(ValoriTest, UnknownReferencesAndCyclesGiveEmptyText)
{
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, "ION");
    EXPECT_EQ(dm->GetValoare("Merovat", "FATA", "NU_EXISTA", elev), "");
    EXPECT_EQ(dm->GetValoare("", "", "", elev), "");
    // C_NUME is made to take its value from D_NUME, whose value comes back from C_NUME. Both now
    // read as "", even though C_NUME holds "ION". An unknown field and empty codes also give "".
    Linie("FATA", "C_NUME", "DA", "Merovat.FATA.D_NUME");
    EXPECT_EQ(Valoare("FATA", "D_NUME"), "");
    EXPECT_EQ(Valoare("FATA", "C_NUME"), "");
}

TEST_F(ValoriTest, LeavesTheTransactionAsItFoundItAndTheQueriesClosed)
{
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, "ION");
    EXPECT_EQ(Valoare("FATA", "D_NUME"), "ION");
    EXPECT_FALSE(dm->Tr.InTransaction());
    // Inside a transaction the caller started, the read leaves it open and leaves Q1, Q2 and Q3
    // closed.
    dm->Tr.StartTransaction();
    EXPECT_EQ(Valoare("FATA", "D_NUME"), "ION");
    EXPECT_TRUE(dm->Tr.InTransaction());
    EXPECT_FALSE(dm->Q1.Active() || dm->Q2.Active() || dm->Q3.Active());
    dm->Tr.Rollback();
}

TEST_F(ValoriTest, AnOwnerThatIsNotATableNameIsRefused)
{
    // ASOCIAT_CU is set to a string that is not a table name. The read must fail with a message
    // quoting it, and must leave no transaction open.
    Executa(*dm, "update PROFIL_DIPLOMA set ASOCIAT_CU = 'SCOALA) or (1=1' where COD_CAMP = 'C_MESERIA'");
    try {
        Valoare("FATA", "C_MESERIA");
        FAIL();
    } catch (const EMerovat& e) {
        EXPECT_TRUE(e.Mesaj().startsWith("Numele de tabel \"SCOALA) or (1=1\" nu este valid.")) << e.what();
    }
    EXPECT_FALSE(dm->Tr.InTransaction());
}

TEST_F(ValoriTest, TemplatesExpandReferencesAndKeepTheRest)
{
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, "POP ANA");
    ScrieValoare(*dm, "FATA", "C_CNP", "ELEVI", elev, "2990101123456");
    const struct {
        const char* sablon;
        const char* asteptat;
    } cazuri[] = {
        {"{Merovat.FATA.C_NUME} / {Merovat.FATA.C_NUME} ({Merovat.FATA.C_CNP})", "POP ANA / POP ANA (2990101123456)"},
        {"fara acolade", "fara acolade"},
        {"", ""},
        {"Nume: {", "Nume: "},
        {"Nume: {Merovat.FATA.C_NUME", "Nume: "},
        {"a}b {Merovat.FATA.C_NUME}}", "a}b POP ANA}"},
        {"[{x{Merovat.FATA.C_NUME}]", "[]"},
        {"{Merovat.FATA}|{}", "|"},
    };
    // References are braced Merovat.PAGE.FIELD names, and every other character is kept. An
    // opening brace with no closing one drops the rest of the template. A lone "}" is kept. In
    // "{x{Merovat.FATA.C_NUME}" the reference runs from the first "{" to the first "}", which is
    // not a known field, so "[{x{Merovat.FATA.C_NUME}]" gives "[]". "{Merovat.FATA}" and "{}" give
    // "".
    for (const auto& caz : cazuri)
        EXPECT_EQ(Nume(QString::fromUtf8(caz.sablon)), QString::fromUtf8(caz.asteptat)) << caz.sablon;

    const int gol = AdaugaInregistrare(*dm, "ELEVI");
    // A graduate with no values leaves only the template's literal parts, " /  ()".
    EXPECT_EQ(Nume(ProfilInregistrat()->ListaCampuriElev(), gol), " /  ()");
}

TEST_F(ValoriTest, ParseExpNeedsAnActiveTransaction)
{
    try {
        dm->ParseExp("fara acolade", elev);
        FAIL();
    } catch (const EMerovat& e) {
        EXPECT_EQ(e.Mesaj(), "Tranzactia trebuie sa fie activa in momentul apelarii procedurii ParseExp");
    }
}

TEST_F(ValoriTest, ARecordOfAnotherTableIsNamedFromItsOwnRows)
{
    ScrieValoare(*dm, "FATA", "C_SCOALA_PROVENIENTA_L1", "SCOALA", scoala, "Liceul");
    ScrieValoare(*dm, "FATA", "C_SCOALA_PROVENIENTA_L2", "SCOALA", scoala, "Nr. 2");
    // A graduate with the same id must not lend its values to the school.
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, "ION");
    const int goala = AdaugaInregistrare(*dm, "SCOALA");
    TGardaTranzactie garda(dm->Tr);
    const QString sablon = ProfilInregistrat()->ListaCampuriGeneric();
    // The generic template on the school yields "Liceul Nr. 2 ", and on an empty school only its
    // two spaces. Using the graduate's id as a SCOALA id gives "", because rows are matched by
    // table as well as by id. The table name must match exactly, so "scoala" throws.
    EXPECT_EQ(dm->ParseExpInregistrare(sablon, "SCOALA", scoala), "Liceul Nr. 2 ");
    EXPECT_EQ(dm->ParseExpInregistrare(sablon, "SCOALA", goala), "  ");
    EXPECT_EQ(dm->ParseExpInregistrare("{Merovat.FATA.C_NUME}", "SCOALA", elev), "");
    EXPECT_THROW(dm->ParseExpInregistrare(sablon, "scoala", scoala), EMerovat);
}

TEST_F(ValoriTest, TheWholeListIsNamedAsEachGraduateAloneIncludingSimilarFieldsAndGraduatesWithoutValues)
{
    // The CNP of the list is taken from another field when the graduate has none of its own.
    Linie("FATA", "C_CNP", "SELECTIV", "Merovat.FATA.C_ABREVIERE");
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, "POPESCU ION");
    ScrieValoare(*dm, "FATA", "C_CNP", "ELEVI", elev, "1000101000009");
    const int faraCnp = AdaugaInregistrare(*dm, "ELEVI");
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", faraCnp, "ENE ANA");
    ScrieValoare(*dm, "FATA", "C_ABREVIERE", "ELEVI", faraCnp, "Brasov");
    const int gol = AdaugaInregistrare(*dm, "ELEVI");

    // LiniiElevi names every graduate in one pass. Each line must equal what ParseExp gives for
    // that graduate alone. The graduate without a CNP gets "Brasov" through C_CNP's "SELECTIV"
    // reference, and the one without values gets " /  ()".
    const TListaLiniiElevi linii = LiniiElevi(*dm);
    ASSERT_EQ(linii.size(), 3u);
    const QString sablon = ProfilInregistrat()->ListaCampuriElev();
    for (const TLinieElev& linie : linii)
        EXPECT_EQ(linie.Text, Nume(sablon, linie.ID)) << linie.ID;
    const auto text = [&](int id) {
        return std::find_if(linii.begin(), linii.end(), [id](const TLinieElev& l) { return l.ID == id; })->Text;
    };
    EXPECT_EQ(text(elev), "POPESCU ION / POPESCU ION (1000101000009)");
    EXPECT_EQ(text(faraCnp), "ENE ANA / ENE ANA (Brasov)");
    EXPECT_EQ(text(gol), " /  ()");
}

TEST_F(ValoriTest, TheStartKeepsTheListIndexOverTheTemplatesFieldsAndItsExpressionFindsExactlyThoseRows)
{
    const auto sursa = [&] {
        // The index's expression source is read from the RDB$INDICES system table.
        return Text(*dm, "select cast(RDB$EXPRESSION_SOURCE as varchar(4000)) as R from RDB$INDICES "
                         "where RDB$INDEX_NAME = 'IX_DATE_LISTA'");
    };
    EXPECT_EQ(sursa(), "(" + ExpresieCoduri({"C_NUME", "C_CNP"}) + ")");

    // An index left over fields the template no longer reaches is made anew at the next start.
    Executa(*dm, "drop index IX_DATE_LISTA");
    Executa(*dm, "create index IX_DATE_LISTA on \"DATE\" computed by (" + ExpresieCoduri({"C_ABREVIERE"}) + ")");
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, "POPESCU ION");
    // The first TDm is destroyed before the second one starts. The start replaces the index over
    // C_ABREVIERE with one over the template's fields, and its expression lists C_CNP before
    // C_NUME. The listing built from that index still shows the name.
    dm.reset();
    dm = dosar.Pornit();
    EXPECT_EQ(sursa(), "(" + ExpresieCoduri({"C_CNP", "C_NUME"}) + ")");
    EXPECT_EQ(LiniiElevi(*dm).at(0).Text, "POPESCU ION / POPESCU ION ()");

    // Codes are written into the expression as quoted literals.
    ScrieValoare(*dm, "FATA", "C_O'NEIL", "ELEVI", elev, "x");
    // In the expression a code with an apostrophe is a literal with the quote doubled. Rows whose
    // expression equals 'C_O''NEIL' must be exactly the one written for that code.
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from \"DATE\" where (" + ExpresieCoduri({"C_O'NEIL", "C_CNP"})
                              + ") in ('C_O''NEIL')"),
              1);
}

TEST_F(ValoriTest, AProfileLineChangedOnAnotherConnectionIsHonouredAtTheNextReading)
{
    // Another workstation: a second connection to the same database.
    const std::unique_ptr<TDm> alta = dosar.Deschis();
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, "POPESCU ION");
    ScrieValoare(*dm, "FATA", "D_NUME", "ELEVI", elev, "Popescu Ion");
    EXPECT_EQ(Valoare("FATA", "D_NUME"), "POPESCU ION");
    Executa(*alta, "update PROFIL_DIPLOMA set ONOREZ_SIMILAR = 'NU' where COD_PAGINA = 'FATA' and COD_CAMP = 'D_NUME'");
    // Each read sees the other connection's committed change. Setting "NU" gives the own value,
    // and deleting the line gives "".
    EXPECT_EQ(Valoare("FATA", "D_NUME"), "Popescu Ion");
    Executa(*alta, "delete from PROFIL_DIPLOMA where COD_PAGINA = 'FATA' and COD_CAMP = 'D_NUME'");
    EXPECT_EQ(Valoare("FATA", "D_NUME"), "");

    // A profile kept without any school line, then given one: the graduate's
    // rows are read again for the link the new line follows.
    ScrieValoare(*dm, "FATA", "C_SCOALA_PROVENIENTA_L1", "SCOALA", scoala, "Liceul Tehnologic Nr. 1");
    dm->LegaElev(elev, "SCOALA", scoala);
    // With every school line moved to ELEVI, the value is not found. Once the other connection
    // points the L1 line back at SCOALA, the next read follows the link again.
    Executa(*dm, "update PROFIL_DIPLOMA set ASOCIAT_CU = 'ELEVI' where ASOCIAT_CU = 'SCOALA'");
    EXPECT_EQ(Valoare("FATA", "C_SCOALA_PROVENIENTA_L1"), "");
    Executa(*alta, "update PROFIL_DIPLOMA set ASOCIAT_CU = 'SCOALA' where COD_CAMP = 'C_SCOALA_PROVENIENTA_L1'");
    EXPECT_EQ(Valoare("FATA", "C_SCOALA_PROVENIENTA_L1"), "Liceul Tehnologic Nr. 1");
}

TEST_F(ValoriTest, AGraduateLinkedToTwoSchoolsForDifferentFieldsReadsEachInOnePieceOfWork)
{
    const int alta = AdaugaInregistrare(*dm, "SCOALA");
    ScrieValoare(*dm, "FATA", "C_SCOALA_PROVENIENTA_L1", "SCOALA", scoala, "Liceul Tehnologic Nr. 1");
    ScrieValoare(*dm, "FATA", "D_SCOALA_ORGANIZATOARE", "SCOALA", scoala, "Nu aceasta");
    ScrieValoare(*dm, "FATA", "D_SCOALA_ORGANIZATOARE", "SCOALA", alta, "Scoala Profesionala Arad");
    dm->LegaElev(elev, "SCOALA", scoala);
    // The D_SCOALA_ORGANIZATOARE row is rewritten to point at the other school. This graduate's
    // two school fields thus come from two different SCOALA records, even though LegaElev linked
    // only the first.
    Executa(*dm, QStringLiteral("update \"DATE\" set IDF_SCOALA = %1 where ID_ELEVI = %2 and COD_PAGINA = 'FATA' "
                                "and COD_CAMP = 'D_SCOALA_ORGANIZATOARE'").arg(alta).arg(elev));
    ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", elev, "ION");
    for (int tura = 0; tura < 2; ++tura) {  // with the profile read, then with the profile kept
        // Each round uses a new TValoriCitite. A graduate created during the round has no values
        // and reads as "".
        TValoriCitite valori(*dm);
        const TInregistrare inreg{"ELEVI", elev};
        EXPECT_EQ(valori.Valoare({"Merovat", "FATA", "C_NUME"}, inreg), "ION");
        EXPECT_EQ(valori.Valoare({"Merovat", "FATA", "C_SCOALA_PROVENIENTA_L1"}, inreg), "Liceul Tehnologic Nr. 1");
        EXPECT_EQ(valori.Valoare({"Merovat", "FATA", "D_SCOALA_ORGANIZATOARE"}, inreg), "Scoala Profesionala Arad");
        EXPECT_EQ(valori.Valoare({"Merovat", "FATA", "C_NUME"}, {"ELEVI", AdaugaInregistrare(*dm, "ELEVI")}), "");
    }
    // Neither round may leave a transaction open.
    EXPECT_FALSE(dm->Tr.InTransaction());
}
