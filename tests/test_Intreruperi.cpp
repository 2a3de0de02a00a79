// The program killed (SIGKILL) at random moments while it imports a workbook or
// saves graduates one after another, the moments taken from the work's own
// progress (a random number of rows or graduates done, then part way into the
// next one), so that every round kills: after every kill the database opens, every
// graduate in it is whole, all the work committed before the kill is there, and
// the program then starts normally on it.
#include "app/ListaElevi.h"
#include "datastore/GardaTranzactie.h"
#include "datastore/Referinte.h"
#include "import/ImportElevi.h"
#include "support/BazaTest.h"
#include "support/CopilDeOmorat.h"
#include "support/ElevNumerotat.h"
#include "support/MesajeTest.h"
#include "support/Registru2000.h"

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <thread>

using namespace BazaTest;

namespace {

constexpr int omoruri = 20;
// The work of one round: the first rows of the workbook imported, or graduates saved.
constexpr int randuriPeRunda = 150;
constexpr int salvariPeRunda = 24;

// One stored graduate: how many value rows it has and its values by field code.
struct TElevStocat {
    int randuriValori = 0;
    QHash<QString, QString> valori;
};

std::map<int, TElevStocat> EleviStocati(TDm& dm)
{
    std::map<int, TElevStocat> elevi;
    TGardaTranzactie garda(dm.Tr);
    const TInchidereQuery inchidere(dm.Q1);
    dm.Q1.SetSQL(QStringLiteral("select E.ID_ELEVI, D.COD_CAMP, D.VALOARE_TEXT from ELEVI E "
                                "left join \"DATE\" D on D.ID_ELEVI = E.ID_ELEVI"));
    for (dm.Q1.Open(); !dm.Q1.Eof(); dm.Q1.Next()) {
        TElevStocat& elev = elevi[dm.Q1.FieldByName(QStringLiteral("ID_ELEVI")).AsInteger()];
        if (dm.Q1.FieldByName(QStringLiteral("COD_CAMP")).IsNull())
            continue;
        ++elev.randuriValori;
        elev.valori.insert(dm.Q1.FieldByName(QStringLiteral("COD_CAMP")).AsString(),
                           dm.Q1.FieldByName(QStringLiteral("VALOARE_TEXT")).AsString());
    }
    return elevi;
}

class IntreruperiTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    const unsigned samanta = std::random_device{}();
    std::mt19937 aleator{samanta};

    struct TRunda {
        int raportate = 0;   // the last count the child printed
        bool omorat = false;
    };

    // A random count of units of work, from none up to two short of `marime`:
    // the child still has work to do when it has reported them.
    int LaIntamplare(int marime) { return std::uniform_int_distribution<int>(0, marime - 2)(aleator); }

    // Runs the child, which prints its count of units done after each one. When
    // it has reported `omoaraDupa` units it is killed, at a random point of the
    // next unit: after a random share of the time the unit before took (at
    // once when there is none). Without `omoaraDupa`, or if the child ends
    // first, it runs to its end.
    TRunda Ruleaza(const QStringList& argumente, std::optional<int> omoaraDupa)
    {
        TCopilDeOmorat deOmorat;
        QProcess& copil = deOmorat.proces;
        copil.start(QStringLiteral(MEROVAT_LUCRU_INTRERUPT), argumente);
        EXPECT_TRUE(copil.waitForStarted(10000));
        TRunda runda;
        QElapsedTimer ceas;
        ceas.start();
        qint64 raportPrecedent = -1;
        qint64 ultimaUnitate = 0;
        const auto citeste = [&] {
            while (copil.canReadLine()) {
                const QByteArray linie = copil.readLine().trimmed();
                if (linie.isEmpty())
                    continue;
                runda.raportate = linie.toInt();
                const qint64 acum = ceas.nsecsElapsed();
                ultimaUnitate = raportPrecedent < 0 ? 0 : acum - raportPrecedent;
                raportPrecedent = acum;
            }
        };
        if (omoaraDupa) {
            // The wait is only a guard against a child that hangs.
            while (runda.raportate < *omoaraDupa && copil.waitForReadyRead(60000))
                citeste();
            if (copil.state() != QProcess::NotRunning) {
                std::this_thread::sleep_for(
                    std::chrono::nanoseconds(std::uniform_int_distribution<qint64>(0, ultimaUnitate)(aleator)));
                copil.kill();
                runda.omorat = true;
            }
        }
        EXPECT_TRUE(copil.waitForFinished(omoaraDupa ? 30000 : 600000));
        if (!runda.omorat) {
            EXPECT_EQ(copil.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(copil.exitCode(), 0) << copil.readAllStandardError().constData();
        }
        citeste();
        return runda;
    }

    // The stored graduates' numbers must be exactly 0..k-1 with k at least the
    // count the child reported and at least what an earlier round left; returns k.
    static int Prefix(std::vector<int> numere, int cel_putin)
    {
        std::sort(numere.begin(), numere.end());
        for (int i = 0; i < static_cast<int>(numere.size()); ++i) {
            if (numere[i] != i) {
                ADD_FAILURE() << "the stored graduates are not the first " << numere.size() << ": number " << i
                              << " is missing";
                return static_cast<int>(numere.size());
            }
        }
        EXPECT_GE(static_cast<int>(numere.size()), cel_putin) << "work committed before the kill is missing";
        return static_cast<int>(numere.size());
    }

    // The program starts on the database as it would for the user: the start-up
    // runs without a message and the student list names every graduate.
    void PornesteNormal(int elevi)
    {
        TMesajeTest mesaje;
        const std::unique_ptr<TDm> dm = dosar.Pornit();
        TListaElevi lista(*dm);
        lista.IncarcaElevi();
        EXPECT_EQ(lista.Lista->topLevelItemCount(), elevi);
        EXPECT_TRUE(mesaje.aratate.isEmpty()) << mesaje.aratate.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(IntreruperiTest, AnImportKilledAtRandomMomentsLeavesWholeGraduatesInWorksheetOrder)
{
    SCOPED_TRACE(testing::Message() << "random seed " << samanta);
    const TListaColoaneExcel imagine = Registru2000::Imagine();
    const std::vector<TMapareCamp> mapari = Registru2000::Mapari();
    QHash<QString, int> randulCnp;
    for (int rand = 0; rand < imagine[0].Texte.size(); ++rand)
        randulCnp.insert(imagine[0].Texte[rand], rand);

    int stocati = 0;
    int omorate = 0;
    for (int runda = 0; runda < omoruri; ++runda) {
        SCOPED_TRACE(testing::Message() << "round " << runda);
        const TRunda r = Ruleaza({QStringLiteral("import"), dosar.Cale(), QString::number(randuriPeRunda)},
                                 LaIntamplare(randuriPeRunda));
        omorate += r.omorat;
        const std::unique_ptr<TDm> dm = dosar.Pornit();
        const int randuriElev = Intreg(*dm, "select count(*) as R from PROFIL_DIPLOMA where ASOCIAT_CU = 'ELEVI'");
        std::vector<int> randuri;
        for (const auto& [id, elev] : EleviStocati(*dm)) {
            ASSERT_EQ(elev.randuriValori, randuriElev) << "graduate " << id << " is not whole";
            const QString cnp = elev.valori.value(QStringLiteral("C_CNP"));
            ASSERT_TRUE(randulCnp.contains(cnp)) << "graduate " << id << " has a CNP of no row: " << cnp.toStdString();
            const int rand = randulCnp.value(cnp);
            for (const TMapareCamp& mapare : mapari) {
                const QString camp = SplitReferinta(mapare.Referinta).camp;
                ASSERT_EQ(elev.valori.value(camp), ValoareMapata(mapare, imagine, rand, cnp))
                    << "graduate " << id << ", field " << camp.toStdString();
            }
            randuri.push_back(rand);
        }
        // A graduate is written in full before the next row starts, so a later
        // round may find the earlier ones again but never loses one.
        stocati = Prefix(randuri, std::max(stocati, r.raportate));
    }
    EXPECT_GT(omorate, 0);
    PornesteNormal(stocati);
}

TEST_F(IntreruperiTest, GraduateSavesKilledAtRandomMomentsLeaveWholeGraduates)
{
    SCOPED_TRACE(testing::Message() << "random seed " << samanta);
    // One save that runs to its end gives the number of value rows of a saved graduate.
    Ruleaza({QStringLiteral("salvari"), dosar.Cale(), QStringLiteral("0"), QStringLiteral("1")}, std::nullopt);
    int randuriElev = 0;
    {
        const std::unique_ptr<TDm> dm = dosar.Pornit();
        randuriElev = Intreg(*dm, "select count(*) as R from \"DATE\" where ID_ELEVI is not null");
        ASSERT_GT(randuriElev, 0);
    }
    int stocati = 1;
    int omorate = 0;
    for (int runda = 0; runda < omoruri; ++runda) {
        SCOPED_TRACE(testing::Message() << "round " << runda);
        const TRunda r = Ruleaza({QStringLiteral("salvari"), dosar.Cale(), QString::number(stocati),
                                  QString::number(salvariPeRunda)}, LaIntamplare(salvariPeRunda));
        omorate += r.omorat;
        const std::unique_ptr<TDm> dm = dosar.Pornit();
        std::vector<int> numere;
        for (const auto& [id, elev] : EleviStocati(*dm)) {
            ASSERT_EQ(elev.randuriValori, randuriElev) << "graduate " << id << " is not whole";
            const int numar = ElevNumerotat::Numar(elev.valori.value(QStringLiteral("C_NUME")));
            ASSERT_GE(numar, 0) << "graduate " << id << " has no name of ours";
            ASSERT_EQ(elev.valori.value(QStringLiteral("C_CNP")), ElevNumerotat::Cnp(numar)) << "graduate " << id;
            numere.push_back(numar);
        }
        stocati = Prefix(numere, stocati + r.raportate);
    }
    EXPECT_GT(omorate, 0);
    PornesteNormal(stocati);
}

}
