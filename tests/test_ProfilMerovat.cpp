/*
 * Tests the Merovat diploma profile: its fixed list of 79 field lines, its registration as the one
 * profile and table list, and the defaults of the profile base class. Lines are checked column by
 * column against a TSV fixture, keyed as FORMULAR.PAGINA.CAMP to prove uniqueness, and their
 * SIMILAR_CU references are resolved through those same keys. Registration is global state, and
 * these tests expect the Merovat profile and tables to be registered before they run, so any later
 * registration throws EMerovat.
 */
#include "common/EMerovat.h"
#include "profile/ListaLiniiMerovat.h"
#include "profile/ListaLiniiTabelMerovat.h"
#include "profile/RegistruProfil.h"
#include "support/RanduriTsv.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Builds the key that SIMILAR_CU values and the {FORMULAR.PAG.CAMP} field lists use, e.g.
// "Merovat.FATA.C_NUME".
QString Cheie(const TLinieProfilDiploma& l) { return l.COD_FORMULAR + "." + l.COD_PAGINA + "." + l.COD_CAMP; }

// A profile class that overrides only what the base class requires.
class TClasaMinima : public TClasaProfilDiploma {
public:
    // This name is what the base class puts into its error messages, as BaseClassDefaults checks.
    QString ClassName() const override { return QStringLiteral("TListaMinima"); }
    QString NumeBazaDate() const override { return QStringLiteral("Minima"); }
};

}

TEST(ProfilMerovat, HoldsTheSeventyNineFieldsInOrder)
{
    const TListaLiniiMerovat lista;
    ASSERT_EQ(lista.Count(), 79);
    QSet<QString> chei;
    QMap<QString, int> tipuri, proprietari, pagini;
    for (int i = 0; i < lista.Count(); ++i) {
        const TLinieProfilDiploma& l = lista.Items(i);
        EXPECT_EQ(l.ORDINE, i + 1);
        EXPECT_EQ(l.COD_FORMULAR, QStringLiteral("Merovat"));
        EXPECT_EQ(l.VIZIBIL, QStringLiteral("DA"));
        EXPECT_TRUE(l.FORMULA.isEmpty());
        EXPECT_TRUE(l.GRUP.isEmpty());
        // Indexes 0 to 46 are the 47 front-page lines and the remaining 32 are the back page; the
        // database tests count the same 47 and 32.
        EXPECT_EQ(l.COD_PAGINA, i < 47 ? QStringLiteral("FATA") : QStringLiteral("SPATE")) << i;
        chei.insert(Cheie(l));
        ++tipuri[l.TIP_DE_DATE];
        ++proprietari[l.ASOCIAT_CU];
        // Ownership follows the caption prefix: a caption starting with [Candidat] or [Merovat]
        // belongs to ELEVI, and any other, such as [Scoala], belongs to SCOALA.
        const bool deElev = l.ETICHETA_EDITOR.startsWith(QStringLiteral("[Candidat]"))
                            || l.ETICHETA_EDITOR.startsWith(QStringLiteral("[Merovat]"));
        EXPECT_EQ(l.ASOCIAT_CU, deElev ? QStringLiteral("ELEVI") : QStringLiteral("SCOALA")) << i;
    }
    // 79 distinct keys means no two lines share form, page and field code, while the next two
    // checks show one field code can still appear on both pages.
    EXPECT_EQ(chei.size(), 79);
    EXPECT_TRUE(chei.contains(QStringLiteral("Merovat.FATA.D_FORMA_ABSOLVIRE")));
    EXPECT_TRUE(chei.contains(QStringLiteral("Merovat.SPATE.D_FORMA_ABSOLVIRE")));
    // 69 + 8 + 2 = 79, so every line has one of these three data types.
    EXPECT_EQ(tipuri, (QMap<QString, int>{{"TEXT", 69}, {"NOTA", 8}, {"CNP", 2}}));
    EXPECT_EQ(proprietari, (QMap<QString, int>{{"ELEVI", 24}, {"SCOALA", 55}}));
}

TEST(ProfilMerovat, EveryColumnOfEveryLineIsAsTheCertificateListsIt)
{
    // Each fixture row holds only the first nine columns of a line, in the order built below.
    const QList<QStringList> randuri = RanduriTsv(QStringLiteral(MEROVAT_FIXTURES "/profil_certificat.tsv"));
    const TListaLiniiMerovat lista;
    ASSERT_EQ(randuri.size(), 79);
    ASSERT_EQ(lista.Count(), randuri.size());
    for (int i = 0; i < lista.Count(); ++i) {
        const TLinieProfilDiploma& l = lista.Items(i);
        const QStringList citita{QString::number(l.ORDINE), l.COD_PAGINA, l.COD_CAMP, l.ETICHETA_EDITOR,
                                 l.TIP_DE_DATE, l.ASOCIAT_CU, l.SIMILAR_CU, QString::number(l.LATIME_SUGERATA),
                                 l.COD_LINIE, l.COD_FORMULAR, l.FORMULA, l.VIZIBIL, l.GRUP};
        // The four columns the fixture omits are the same on every line, so they are appended here
        // instead of being stored 79 times.
        const QStringList asteptata = randuri[i] + QStringList{QStringLiteral("Merovat"), QString(), QStringLiteral("DA"), QString()};
        // Joining the columns into one string makes a failure print the whole line at once.
        EXPECT_EQ(citita.join(QStringLiteral(" | ")).toStdString(), asteptata.join(QStringLiteral(" | ")).toStdString());
    }
}

TEST(ProfilMerovat, CaptionsLineCodesAndWidthsAreExact)
{
    const TListaLiniiMerovat lista;
    // Items is zero-based, so index 2 is the line whose ORDINE is 3.
    const TLinieProfilDiploma& nume = lista.Items(2);
    EXPECT_EQ(nume.COD_CAMP, QStringLiteral("C_NUME"));
    EXPECT_EQ(nume.ETICHETA_EDITOR, QStringLiteral("[Candidat]Nume {cotor}"));
    EXPECT_EQ(nume.LATIME_SUGERATA, 150);
    EXPECT_EQ(nume.COD_LINIE, QStringLiteral("L55"));
    const TLinieProfilDiploma& judet = lista.Items(33);
    EXPECT_EQ(judet.COD_CAMP, QStringLiteral("D_JUDETUL_PROVENIENTA"));
    // Captions are compared character for character, exactly as the list stores them.
    EXPECT_EQ(judet.ETICHETA_EDITOR, QStringLiteral("[Scoala]Din judetul(certificat, judetul provenienta}"));
    EXPECT_EQ(lista.Items(49).ETICHETA_EDITOR,
              QStringLiteral("[Scoala] Localitatea  (Scoala organizatoare){certificat}"));
    // The first line has neither a suggested width nor an editor line.
    EXPECT_EQ(lista.Items(0).LATIME_SUGERATA, 0);
    EXPECT_TRUE(lista.Items(0).COD_LINIE.isEmpty());

    // Groups field codes by editor line in list order, so the order of each expected list is the
    // order the fields appear in the profile.
    QMap<QString, QStringList> liniiEditor;
    for (int i = 0; i < lista.Count(); ++i) {
        if (!lista.Items(i).COD_LINIE.isEmpty())
            liniiEditor[lista.Items(i).COD_LINIE] << lista.Items(i).COD_CAMP;
    }
    EXPECT_EQ(liniiEditor["L55"], (QStringList{"C_ABREVIERE", "C_NUME", "C_ARTICOL"}));
    EXPECT_EQ(liniiEditor["L56"], (QStringList{"D_ABREVIERE", "D_NUME"}));
    EXPECT_EQ(liniiEditor["L27"], (QStringList{"D_SECRETAR_COMISIE"}));
    EXPECT_EQ(liniiEditor["L30"], (QStringList{"C_PROBA_3", "C_NOTA_3"}));
}

TEST(ProfilMerovat, EveryReferenceNamesALineOfTheSameOwner)
{
    const TListaLiniiMerovat lista;
    // The pointers stay valid because lista is const and never changes while the map is used.
    QMap<QString, const TLinieProfilDiploma*> dupaCheie;
    for (int i = 0; i < lista.Count(); ++i)
        dupaCheie[Cheie(lista.Items(i))] = &lista.Items(i);
    int referinte = 0;
    QStringList lanturi;
    for (int i = 0; i < lista.Count(); ++i) {
        const TLinieProfilDiploma& l = lista.Items(i);
        if (l.SIMILAR_CU.isEmpty())
            continue;
        ++referinte;
        // ASSERT rather than EXPECT, because a missing key would make the lookup below return a
        // null pointer.
        ASSERT_TRUE(dupaCheie.contains(l.SIMILAR_CU)) << l.SIMILAR_CU.toStdString();
        const TLinieProfilDiploma* tinta = dupaCheie[l.SIMILAR_CU];
        EXPECT_EQ(tinta->ASOCIAT_CU, l.ASOCIAT_CU) << Cheie(l).toStdString();
        // A chain is a reference whose target itself refers to another line; exactly one such line
        // exists.
        if (!tinta->SIMILAR_CU.isEmpty())
            lanturi << Cheie(l);
    }
    // 46 of the 79 lines point to another line.
    EXPECT_EQ(referinte, 46);
    EXPECT_EQ(lanturi, QStringList{"Merovat.SPATE.C_SCOALA_ORGANIZATOARE"});
}

TEST(ProfilMerovat, ClassFunctionsAndTableList)
{
    const TClasaProfilDiploma* profil = ProfilInregistrat();
    ASSERT_NE(profil, nullptr);
    EXPECT_EQ(profil->ClassName(), QStringLiteral("TListaLiniiMerovat"));
    EXPECT_EQ(profil->NumeBazaDate(), QStringLiteral("Merovat2006"));
    EXPECT_EQ(profil->ListaCampuriElev(),
              QStringLiteral("{Merovat.FATA.C_NUME} / {Merovat.FATA.C_NUME} ({Merovat.FATA.C_CNP})"));
    EXPECT_EQ(profil->ListaCampuriGeneric(),
              QStringLiteral("{Merovat.FATA.C_SCOALA_PROVENIENTA_L1} {Merovat.FATA.C_SCOALA_PROVENIENTA_L2} "));
    EXPECT_EQ(profil->Create()->Count(), 79);

    ASSERT_NE(TabeleInregistrate(), nullptr);
    const auto tabele = TabeleInregistrate()->Create();
    ASSERT_EQ(tabele->Count(), 2);
    EXPECT_EQ(tabele->Items(0).NUME_TABEL, QStringLiteral("ELEVI"));
    EXPECT_EQ(tabele->Items(1).NUME_TABEL, QStringLiteral("SCOALA"));
    EXPECT_TRUE(tabele->Items(0).EXP_DENUMIRE.isEmpty());
}

TEST(ProfilMerovat, ASecondRegistrationIsRefusedAndTheFirstStays)
{
    const TClasaMinima alta;
    // Both a different class and the profile already registered are refused, and the message
    // always names the registered profile, not the one offered.
    for (const TClasaProfilDiploma* clasa : {static_cast<const TClasaProfilDiploma*>(&alta), ProfilInregistrat()}) {
        try {
            InregistreazaProfil(*clasa);
            FAIL();
        } catch (const EMerovat& e) {
            EXPECT_EQ(e.Mesaj(), QStringLiteral("Am inregistrat deja un profil de diploma: TListaLiniiMerovat"));
        }
    }
    EXPECT_EQ(ProfilInregistrat()->ClassName(), QStringLiteral("TListaLiniiMerovat"));
    try {
        // Table registration is refused the same way, with the message naming the registered table
        // class.
        InregistreazaTabele(TClasaListaLiniiTabelMerovat::Instanta());
        FAIL();
    } catch (const EMerovat& e) {
        EXPECT_EQ(e.Mesaj(), QStringLiteral("Am inregistrat deja un profil de diploma: TListaLiniiTabelMerovat"));
    }
}

TEST(ProfilMerovat, BaseClassDefaults)
{
    const TClasaMinima clasa;
    // The base class builds an empty line list.
    EXPECT_EQ(clasa.Create()->Count(), 0);
    try {
        // Without an override, both field-list methods throw, and the message names the class
        // through ClassName.
        clasa.ListaCampuriElev();
        FAIL();
    } catch (const EMerovat& e) {
        EXPECT_EQ(e.Mesaj(), QStringLiteral("Nu ai definit TListaMinima.ListaCampuriElev; Lista trebuie sa fie de "
                                            "tipul \"{FORMULAR.PAG.CAMP} {FORMULAR.PAG.CAMP}\""));
    }
    try {
        clasa.ListaCampuriGeneric();
        FAIL();
    } catch (const EMerovat& e) {
        EXPECT_EQ(e.Mesaj(), QStringLiteral("Nu ai definit TListaMinima.ListaCampuriGeneric; Lisra trebuie sa fie "
                                            "de tipul \"{FORMULAR.PAG.CAMP} {FORMULAR.PAG.CAMP}\""));
    }

    // ORDINE is not an argument of AddLinie: it is taken from the insertion position, starting at
    // 1.
    TListaLiniiProfilDiploma lista;
    for (int i = 0; i < 3; ++i)
        lista.AddLinie("F", "P", QString::number(i), "[G]E", "", "DA", "TEXT", "ELEVI", "", 0, "");
    EXPECT_EQ(lista.Items(0).ORDINE, 1);
    EXPECT_EQ(lista.Items(2).ORDINE, 3);
    EXPECT_EQ(lista.Items(2).LATIME_SUGERATA, 0);
    EXPECT_TRUE(lista.Items(2).COD_LINIE.isEmpty());
}
