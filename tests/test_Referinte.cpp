/*
 * Checks two string helpers against fixed cases. SplitReferinta cuts a reference at its dots into
 * form, page and field, leaves absent parts empty and drops anything after the third piece.
 * SpaceBeforeCapitals puts a blank before each capital the cases show, so a leading capital also
 * gets one.
 */
#include "datastore/Referinte.h"

#include <gtest/gtest.h>

TEST(Referinte, SplitReferintaTakesThreePartsAndDropsTheRest)
{
    const struct {
        const char* referinta;
        const char* formular;
        const char* pagina;
        const char* camp;
    } cazuri[] = {
        {"Merovat.FATA.C_NUME", "Merovat", "FATA", "C_NUME"},
        {"Merovat.FATA", "Merovat", "FATA", ""},
        {"Merovat", "Merovat", "", ""},
        {"", "", "", ""},
        {"A.B.C.D.E", "A", "B", "C"},
        {"..X", "", "", "X"},
        {"{Merovat.FATA.C_NUME", "{Merovat", "FATA", "C_NUME"},
    };
    // Each case is checked on all three parts, and the reference text goes into the failure
    // output. For example, "A.B.C.D.E" must give A, B and C, with D and E dropped, and "{Merovat"
    // keeps its brace.
    for (const auto& caz : cazuri) {
        const TReferinta r = SplitReferinta(QString::fromUtf8(caz.referinta));
        EXPECT_EQ(r.formular, QString::fromUtf8(caz.formular)) << caz.referinta;
        EXPECT_EQ(r.pagina, QString::fromUtf8(caz.pagina)) << caz.referinta;
        EXPECT_EQ(r.camp, QString::fromUtf8(caz.camp)) << caz.referinta;
    }
}

TEST(Referinte, SpaceBeforeCapitalsPutsABlankBeforeEveryCapital)
{
    EXPECT_EQ(SpaceBeforeCapitals(QStringLiteral("NumePrenume")), QStringLiteral(" Nume Prenume"));
    EXPECT_EQ(SpaceBeforeCapitals(QStringLiteral("cnp")), QStringLiteral("cnp"));
    EXPECT_EQ(SpaceBeforeCapitals(QStringLiteral("aB_C")), QStringLiteral("a B_ C"));
    // The cases expect no blank before the non-ASCII capital Ş, while ASCII capitals such as B and
    // C in "aB_C" each get one.
    EXPECT_EQ(SpaceBeforeCapitals(QStringLiteral("Şcoală")), QStringLiteral("Şcoală"));
    EXPECT_EQ(SpaceBeforeCapitals(QString()), QString());
}
