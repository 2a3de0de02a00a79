// A disk that fills while a graduate is saved: the save is rolled back, the
// user reads why in Romanian, the dialog stays open with what was typed, and
// "Ok" saves it once there is room again. The child process limits the size
// its files may reach, which fails the engine's page writes as a full disk does.
#include "support/BazaTest.h"
#include "support/ElevNumerotat.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace BazaTest;

TEST(DiscPlin, ASaveThatCannotBeWrittenIsRolledBackAndKeptInTheDialog)
{
    TDosarTest dosar;
    int existent = 0;
    int randuriExistent = 0;
    {
        const std::unique_ptr<TDm> dm = dosar.Pornit();
        existent = AdaugaInregistrare(*dm, "ELEVI");
        ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", existent, "POPESCU ION");
        ScrieValoare(*dm, "FATA", "C_CNP", "ELEVI", existent, "1000101000009");
        randuriExistent = Intreg(*dm, "select count(*) as R from \"DATE\"");
    }

    QProcess copil;
    copil.start(QStringLiteral(MEROVAT_LUCRU_INTRERUPT), {QStringLiteral("disc_plin"), dosar.Cale(), QStringLiteral("7")});
    ASSERT_TRUE(copil.waitForFinished(120000));
    ASSERT_EQ(copil.exitCode(), 0) << copil.readAllStandardError().constData();
    const QStringList linii = QString::fromUtf8(copil.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString nume = QStringLiteral("nume: ") + ElevNumerotat::Nume(7);
    const QString cnp = QStringLiteral("cnp: ") + ElevNumerotat::Cnp(7);
    ASSERT_EQ(linii.size(), 7) << linii.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(linii[0].startsWith(QStringLiteral(
        "mesaj: Baza de date nu a putut fi scrisa pe disc: discul este plin sau nu permite scrierea. "
        "Modificarea nu a fost salvata; eliberati spatiu pe disc si incercati din nou.")))
        << linii[0].toStdString();
    EXPECT_EQ(linii.mid(1), (QStringList{QStringLiteral("acceptat: 0"), nume, cnp, QStringLiteral("acceptat: 1"), nume, cnp}));

    // The failed save left nothing; the one after it wrote the graduate whole.
    const std::unique_ptr<TDm> dm = dosar.Pornit();
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from ELEVI"), 2);
    EXPECT_EQ(Texte(*dm, QStringLiteral("select VALOARE_TEXT as R from \"DATE\" where ID_ELEVI = %1 order by COD_CAMP")
                             .arg(existent)),
              (QStringList{"1000101000009", "POPESCU ION"}));
    EXPECT_EQ(Intreg(*dm, "select count(*) as R from \"DATE\""), randuriExistent + 11);
    EXPECT_EQ(Intreg(*dm, QStringLiteral("select count(*) as R from \"DATE\" where VALOARE_TEXT = '%1'")
                              .arg(ElevNumerotat::Cnp(7))),
              1);
}
