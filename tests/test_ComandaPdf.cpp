/*
 * Runs the built program as a child process to check its PDF command line: which graduates it
 * writes, in what order, with which pages, how a saved calibration moves the text, and how each
 * user error ends. The fixture gives every test a started program folder with three graduates, one
 * of them with an empty name, and a copy of the program placed inside that folder. A temporary
 * directory serves both as the child's configuration home and as the place for output files.
 * Ruleaza starts the copy in that environment, and Cutie then finds a word's box on a written
 * page.
 */
#include "support/BazaTest.h"
#include "support/CuvintePdf.h"
#include "support/ProgramFaraEcran.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

// The program copied into a program folder of its own holding two graduates
// and one without a name, run as a child process with no display and settings
// of its own.
class ComandaPdf : public ::testing::Test {
protected:
    // The program folder. SetUp fills its database and puts the program copy beside it.
    TDosarTest dosar;
    // This becomes the child's XDG_CONFIG_HOME, so the settings file the child reads lives here,
    // and every output PDF is written here too.
    QTemporaryDir configurare;
    // The ELEVI ids that SetUp creates, passed to the child with --elev; they stay 0 until SetUp
    // runs.
    int ion = 0, ana = 0, faraNume = 0;

    void SetUp() override
    {
        // The data module lives only through SetUp, but the rows written through it stay in the
        // folder's database, where the child process reads them.
        const std::unique_ptr<TDm> dm = dosar.Pornit();
        ion = Elev(*dm, "POPESCU ION", "1000101000009");
        ana = Elev(*dm, "ENE ANA", "6000101000015");
        // A graduate with no name. The last error case runs --toti and expects "numele lipseste"
        // because of this row.
        faraNume = Elev(*dm, "", "2990101000014");
        // The tests run this copy rather than MEROVAT_PROGRAM itself, so it starts from inside the
        // test folder; the ASSERT stops the test before its body if the copy fails.
        ASSERT_TRUE(QFile::copy(QStringLiteral(MEROVAT_PROGRAM), dosar.Cale() + "merovat"));
    }

    // Adds one ELEVI row and writes its name and CNP on page FATA, returning the new id for use on
    // the command line.
    static int Elev(TDm& dm, const QString& nume, const QString& cnp)
    {
        const int id = AdaugaInregistrare(dm, "ELEVI");
        ScrieValoare(dm, "FATA", "C_NUME", "ELEVI", id, nume);
        ScrieValoare(dm, "FATA", "C_CNP", "ELEVI", id, cnp);
        return id;
    }

    struct TRezultat {
        int cod;
        // The child's error text followed by its ordinary output, so a single contains() check
        // finds a message in either stream.
        QString eroare;
    };
    TRezultat Ruleaza(const QStringList& argumente)
    {
        // Starts from the environment without a display, then points the settings at configurare
        // and pins the locale, so the child does not follow the machine running the tests.
        QProcessEnvironment mediu = MediuFaraEcran();
        mediu.insert(QStringLiteral("XDG_CONFIG_HOME"), configurare.path());
        mediu.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // Waits at most 120000 ms, two minutes, for the child to finish.
        const TIesireProgram iesire = RuleazaFaraEcran(dosar.Cale() + "merovat", argumente, mediu, 120000);
        return {iesire.cod, iesire.erori + iesire.text};
    }

    // Only builds a path inside configurare; no file is created.
    QString Iesire(const QString& nume) const { return configurare.filePath(nume); }

    // Where the first word of a text lies on a page of the file, in millimetres.
    static QRectF Cutie(const QString& cale, int pagina, const QString& cuvant)
    {
        // Takes the first exact match on that page; a word that is absent gives a null rectangle,
        // which the tests check with isNull().
        for (const TCuvantPdf& c : CuvintePdf(cale, pagina)) {
            if (c.text == cuvant)
                return c.cutie;
        }
        return {};
    }
};

}

TEST_F(ComandaPdf, WritesTheGraduatesNamedInTheirOrderWithThePagesAsked)
{
    const QString doi = Iesire("doi.pdf");
    // Ana's id is given before Ion's, so her pages come first: ENE is on page 1 and POPESCU on
    // page 3, two pages per graduate and 4 in all.
    ASSERT_EQ(Ruleaza({"--pdf", doi, "--elev", QString::number(ana), "--elev", QString::number(ion)}).cod, 0);
    ASSERT_EQ(PaginiPdf(doi), 4);
    EXPECT_FALSE(Cutie(doi, 1, "ENE").isNull());
    EXPECT_FALSE(Cutie(doi, 3, "POPESCU").isNull());

    const QString fete = Iesire("fete.pdf");
    // The same options in another order; "--pagini fata" leaves a single page for the single
    // graduate.
    ASSERT_EQ(Ruleaza({"--pagini", "fata", "--elev", QString::number(ion), "--pdf", fete}).cod, 0);
    ASSERT_EQ(PaginiPdf(fete), 1);
    // The uncalibrated position of the name, used as the reference for the calibrated run below.
    const QRectF drept = Cutie(fete, 1, "POPESCU");
    ASSERT_FALSE(drept.isNull());

    // A calibration made on "Fisier PDF" places the pages as it says.
    QSettings setari(configurare.filePath("Kelmar/Vardex.conf"), QSettings::IniFormat);
    // Written into the settings file inside configurare, which the child reads through
    // XDG_CONFIG_HOME.
    setari.setValue("2006/Comun/all", "1,1,0,0,0,2,5,7,11,13,\"Fisier PDF\",0");
    // Flushes the file to disk before the child starts and reads it.
    setari.sync();
    const QString calibrat = Iesire("calibrat.pdf");
    const TRezultat r = Ruleaza({"--pdf", calibrat, "--elev", QString::number(ion), "--pagini", "fata"});
    ASSERT_EQ(r.cod, 0) << r.eroare.toStdString();
    const QRectF mutat = Cutie(calibrat, 1, "POPESCU");
    // With the calibration, the name must move 5.0 mm across and 7.0 mm down, within 0.1 mm.
    EXPECT_NEAR(mutat.left() - drept.left(), 5.0, 0.1);
    EXPECT_NEAR(mutat.top() - drept.top(), 7.0, 0.1);
}

TEST_F(ComandaPdf, AUsersErrorEndsWithCodeTwoAndARomanianMessageAndNoFile)
{
    const QString iesire = Iesire("clasa.pdf");
    const struct {
        QStringList argumente;
        QString mesaj;
    } cazuri[] = {
        {{"--pdf"}, "Dupa --pdf lipseste numele fisierului PDF."},
        {{"--pdf", iesire}, "Alegeti elevii fie cu --elev ID (de cate ori trebuie), fie cu --toti."},
        {{"--pdf", iesire, "--toti", "--elev", "1"}, "Alegeti elevii fie cu --elev ID"},
        {{"--pdf", iesire, "--elev", "abc"}, "--elev cere numarul (ID) unui elev, nu \"abc\"."},
        {{"--pdf", iesire, "--toti", "--pagini", "doua"}, "--pagini poate fi fata, verso sau ambele, nu \"doua\"."},
        {{"--pdf", iesire, "--toti", "--culoare"}, "Argument necunoscut: \"--culoare\"."},
        {{"--pdf", iesire, "--elev", "999"}, "Elevul cu ID 999 nu exista in baza de date."},
        {{"--pdf", configurare.filePath("lipsa/clasa.pdf"), "--toti"}, "nu poate fi scris"},
        {{"--pdf", iesire, "--toti"}, "numele lipseste"},
    };
    // Every case must end with code 2 and show its message. The third message is a prefix of the
    // second, and the "lipsa" folder does not exist, so the PDF cannot be created there.
    for (const auto& caz : cazuri) {
        const TRezultat r = Ruleaza(caz.argumente);
        EXPECT_EQ(r.cod, 2) << caz.argumente.join(' ').toStdString();
        EXPECT_TRUE(r.eroare.contains(caz.mesaj)) << r.eroare.toStdString();
        // All cases share one output path, so a file left by any case would also fail every case
        // after it.
        EXPECT_FALSE(QFile::exists(iesire)) << caz.argumente.join(' ').toStdString();
    }
}
