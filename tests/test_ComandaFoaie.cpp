// "merovat --foaie": the program run as a support person or a script runs it,
// without a display.
#include "support/ProgramFaraEcran.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Runs the built program from MEROVAT_PROGRAM without a display and returns its exit code,
// standard output (text) and standard error (erori).
TIesireProgram Ruleaza(const QStringList& argumente)
{
    return RuleazaFaraEcran(QStringLiteral(MEROVAT_PROGRAM), argumente);
}

// MEROVAT_FIXTURES must be a string literal, since it is pasted next to "/" inside QStringLiteral.
QString Fixtura(const char* nume)
{
    return QStringLiteral(MEROVAT_FIXTURES "/") + QString::fromLatin1(nume);
}

}

TEST(ComandaFoaie, PrintsTheWorksheetAsTabSeparatedLines)
{
    for (const char* registru : {"calc/clasa.xls", "calc/clasa.xlsx"}) {
        // The hidden second sheet: an empty first line, then B2 after a tab.
        TIesireProgram iesire = Ruleaza({QStringLiteral("--foaie"), Fixtura(registru), QStringLiteral("2")});
        EXPECT_EQ(iesire.cod, 0) << iesire.erori.toStdString();
        EXPECT_EQ(iesire.text, "foaie ascunsa\n\t42,00\n") << registru;
        // With no number, the first sheet is printed. The text ends with "\n", so splitting gives
        // one more part than there are rows.
        iesire = Ruleaza({QStringLiteral("--foaie"), Fixtura(registru)});
        const QStringList linii = iesire.text.split(u'\n');
        ASSERT_EQ(linii.size(), 11) << registru;  // rows 1 to 10 and the end of the last line
        EXPECT_EQ(linii[0], "Situatia scolara a clasei a XII-a B");
        EXPECT_EQ(linii[1], "");
        // Cells show the same displayed texts the reader gives, joined by tabs.
        EXPECT_EQ(linii[3], "Popescu Ana\t2960101000031\t9,50\t9,25\t9,38\tPromovat\t#DIV/0!\tADEVĂRAT\t100\tfara");
        EXPECT_EQ(linii[9], "Media clasei\t\t\t\t7,83");
        // "--foi" prints the sheet names one per line, the hidden one included.
        iesire = Ruleaza({QStringLiteral("--foaie"), Fixtura(registru), QStringLiteral("--foi")});
        EXPECT_EQ(iesire.text, "Catalog\nAscunsa\nFormate\n");
    }
    // Tabs, line ends and backslashes inside a text keep a row on one line.
    const TIesireProgram iesire = Ruleaza({QStringLiteral("--foaie"), Fixtura("formate.xlsx"), QStringLiteral("2")});
    // A line end inside a cell is printed as a backslash followed by "n".
    EXPECT_TRUE(iesire.text.contains(QStringLiteral("\n\tLinia 1\\nLinia 2\n"))) << iesire.text.toStdString();
}

TEST(ComandaFoaie, AFileThatCannotBeReadEndsWithExitCode2AndTheWizardsMessage)
{
    // The path names a file that does not exist.
    const QString lipsa = Fixtura("lipsa.xls");
    const struct {
        QStringList argumente;
        QString mesaj;
    } cazuri[] = {
        {{QStringLiteral("--foaie"), lipsa},
         QStringLiteral("Fisierul \"%1\" nu poate fi citit: fisierul nu exista sau nu poate fi deschis.\n").arg(QDir::toNativeSeparators(lipsa))},
        {{QStringLiteral("--foaie"), Fixtura("calc/clasa.xls"), QStringLiteral("4")},
         QStringLiteral("Fisierul \"%1\" nu poate fi citit: registrul nu are foaia cu numarul 4.\n")
             .arg(QDir::toNativeSeparators(Fixtura("calc/clasa.xls")))},
        {{QStringLiteral("--foaie")}, QStringLiteral("Folosire: merovat --foaie FISIER [NUMAR_FOAIE]\n          merovat --foaie FISIER --foi\n")},
        {{QStringLiteral("--foaie"), lipsa, QStringLiteral("prima")},
         QStringLiteral("Folosire: merovat --foaie FISIER [NUMAR_FOAIE]\n          merovat --foaie FISIER --foi\n")},
    };
    // Read errors and wrong arguments alike end with exit code 2, write only to standard error,
    // and leave standard output empty. A text in place of the sheet number gives the usage
    // message, and the sheet-number message repeats the number as given.
    for (const auto& caz : cazuri) {
        const TIesireProgram iesire = Ruleaza(caz.argumente);
        EXPECT_EQ(iesire.cod, 2) << caz.argumente.join(u' ').toStdString();
        EXPECT_EQ(iesire.erori, caz.mesaj);
        EXPECT_EQ(iesire.text, QString());
    }
}
