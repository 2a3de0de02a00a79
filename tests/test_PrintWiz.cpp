/*
 * Tests the printer-settings object TAllStuffReg, the printer setup wizard TPrintWiz and the test
 * prints the wizard sends, all against user settings prepared by the SetariIzolate fixture. The
 * settings tests store a comma-separated list under the key "all" plus two rotation keys. They
 * then build TAllStuffReg objects, which read that list when constructed and write it back when
 * destroyed, and check the result through Stocate and StocatAll. The wizard tests drive the pages
 * by pressing buttons through Parcurge, and a TImprimanteInregistrate member records in jurnal and
 * pagini every request the wizard makes. The last group uses the Qt printer services to write real
 * PDF files into the fixture's folder.
 */
#include "common/EMerovat.h"
#include "printing/AllStuffReg.h"
#include "printing/DeseneImprimanta.h"
#include "printing/PrintWiz.h"
#include "printing/ServiciiImprimanta.h"
#include "printing/ServiciiImprimantaQt.h"
#include "support/Butoane.h"
#include "support/DialogModal.h"
#include "support/ImprimareQt.h"
#include "support/ImprimanteInregistrate.h"
#include "support/MesajeTest.h"
#include "support/SetariIzolate.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

// Every refusal to read the stored list starts its message with this text, both in thrown EMerovat
// errors and in messages shown to the user.
const QString Deteriorate = QStringLiteral("Setarile imprimantei sunt deteriorate");

// ---------------------------------------------------------------- settings

class AllStuffReg : public SetariIzolate { };

// A fresh store yields an unconfigured object with mode 0, an empty name and "*" for both rotation
// choices. Nothing is written until the object goes out of scope; only then do all three keys
// appear.
TEST_F(AllStuffReg, StartsFromTheDefaultsAndWritesEveryFieldBackWhenReleased)
{
    {
        TAllStuffReg setari;
        EXPECT_FALSE(setari.Configurat);
        EXPECT_EQ(setari.ModAlimentare, 0);
        EXPECT_EQ(setari.NumeImprimanta, "");
        EXPECT_EQ(setari.OglindescFata, "*");
        EXPECT_EQ(setari.OglindescVerso, "*");
        EXPECT_TRUE(Stocate().empty());
    }
    // The twelve items by position, as the other cases confirm: 0 is written as 0, 1 Configurat, 2
    // PeParteaOpusa, 3 LinieVerticalaDreapta, 4 LinieOrizontalaJos, 5 ModAlimentare, 6 to 9
    // StangaFata, SusFata, StangaVerso and SusVerso, 10 NumeImprimanta and 11 IndexImprimanta.
    const TValori asteptate = {{"all", "0,0,0,0,0,0,0,0,0,0,,0"}, {"OglindescFata", "*"}, {"OglindescVerso", "*"}};
    EXPECT_EQ(Stocate(), asteptate);
}

// An item holding a comma or a quote is wrapped in quotes with inner quotes doubled. So under the
// Romanian locale 3.5 becomes the quoted 3,5 while 10 stays bare, and Laser "Birou", etaj 1
// becomes a single quoted item.
TEST_F(AllStuffReg, WritesTheListInOrderAndReadsItBackUnderTheSameLocale)
{
    struct TCaz {
        QLocale locala;
        TSetariTiparire setari;
        QString all;
    };
    // Builds a configured TSetariTiparire from positional values, with the margins given in the
    // order StangaFata, SusFata, StangaVerso, SusVerso.
    const auto setari = [](bool opusa, bool dreapta, bool jos, unsigned char mod, std::array<double, 4> margini,
                            const QString& nume, int index) {
        TSetariTiparire s;
        s.Configurat = true;
        s.PeParteaOpusa = opusa;
        s.LinieVerticalaDreapta = dreapta;
        s.LinieOrizontalaJos = jos;
        s.ModAlimentare = mod;
        s.StangaFata = margini[0];
        s.SusFata = margini[1];
        s.StangaVerso = margini[2];
        s.SusVerso = margini[3];
        s.NumeImprimanta = nume;
        s.IndexImprimanta = index;
        return s;
    };
    const QLocale romana(QLocale::Romanian, QLocale::Romania);
    // 1.0 / 3 is written with 15 significant digits as 0.333333333333333, which is why SusVerso is
    // compared only to within 1e-14 below.
    const TCaz cazuri[] = {
        {QLocale::c(), setari(false, false, false, 2, {0, 0, 0, 0}, "HP DeskJet 3630", 0),
            "0,1,0,0,0,2,0,0,0,0,\"HP DeskJet 3630\",0"},
        {QLocale::c(), setari(true, true, false, 4, {3.5, 12.25, -0.5, 1.0 / 3}, "Epson_L3150", 7),
            "0,1,1,1,0,4,3.5,12.25,-0.5,0.333333333333333,Epson_L3150,7"},
        {romana, setari(false, false, true, 3, {3.5, 0, 10, 2.75}, "Laser \"Birou\", etaj 1", 2),
            "0,1,0,0,1,3,\"3,5\",0,10,\"2,75\",\"Laser \"\"Birou\"\", etaj 1\",2"},
        {romana, setari(true, false, false, 1, {-123.25, 0, 0, 0}, "", 0), "0,1,1,0,0,1,\"-123,25\",0,0,0,,0"},
    };
    for (const auto& caz : cazuri) {
        // Each case starts from an empty store and sets the default locale before both the write
        // and the read, since the margins are formatted and parsed with it.
        SetariUtilizator().clear();
        QLocale::setDefault(caz.locala);
        {
            TAllStuffReg scrise;
            // Assigning through the base reference replaces every field at once; the end of the
            // inner scope destroys the object, and that writes the list.
            static_cast<TSetariTiparire&>(scrise) = caz.setari;
        }
        EXPECT_EQ(StocatAll(), caz.all);
        const TAllStuffReg citite;
        EXPECT_EQ(citite.PeParteaOpusa, caz.setari.PeParteaOpusa);
        EXPECT_EQ(citite.LinieVerticalaDreapta, caz.setari.LinieVerticalaDreapta);
        EXPECT_EQ(citite.LinieOrizontalaJos, caz.setari.LinieOrizontalaJos);
        EXPECT_EQ(citite.ModAlimentare, caz.setari.ModAlimentare);
        EXPECT_DOUBLE_EQ(citite.StangaFata, caz.setari.StangaFata);
        EXPECT_DOUBLE_EQ(citite.SusFata, caz.setari.SusFata);
        EXPECT_DOUBLE_EQ(citite.StangaVerso, caz.setari.StangaVerso);
        EXPECT_NEAR(citite.SusVerso, caz.setari.SusVerso, 1e-14); // 15 significant digits
        EXPECT_EQ(citite.NumeImprimanta, caz.setari.NumeImprimanta);
        EXPECT_EQ(citite.IndexImprimanta, caz.setari.IndexImprimanta);
    }
    // Margins are written without thousands groups.
    QLocale::setDefault(romana);
    // ValoareAll formats a TSetariTiparire without touching the store; under the Romanian locale
    // 1234.5 comes out as 1234,5, not as a grouped 1.234,5.
    EXPECT_EQ(TAllStuffReg::ValoareAll(setari(true, false, false, 1, {1234.5, 0, 0, 0}, "", 0)),
        "0,1,1,0,0,1,\"1234,5\",0,0,0,,0");
}

// A margin outside the sheet is not refused: it is read as 0 and one message names the side and
// the allowed range. The range is -297 to 297 mm for the left margins and -210 to 210 mm for the
// top ones, and both limits are accepted.
TEST_F(AllStuffReg, AMarginOffTheSheetIsNamedAndTakenAsZero)
{
    const QString propunere = QStringLiteral(" Se propune 0 mm; verificati marginea inainte de tiparire.");
    struct TCaz {
        int index;
        QString element;
        QString mesaj; // empty: none
        double citita;
    };
    // index picks which margin item of the base list is replaced; 1e300 appears in the message as
    // 1e+300, so the value is formatted again after parsing.
    const TCaz cazuri[] = {
        {6, "99999999", "Marginea stanga a fetei din setarile imprimantei (99999999 mm) este in afara foii: trebuie "
                        "sa fie intre -297 si 297 mm.", 0},
        {7, "-210.5", "Marginea sus a fetei din setarile imprimantei (-210.5 mm) este in afara foii: trebuie sa fie "
                      "intre -210 si 210 mm.", 0},
        {8, "297.01", "Marginea stanga a versoului din setarile imprimantei (297.01 mm) este in afara foii: trebuie "
                      "sa fie intre -297 si 297 mm.", 0},
        {9, "1e300", "Marginea sus a versoului din setarile imprimantei (1e+300 mm) este in afara foii: trebuie sa "
                     "fie intre -210 si 210 mm.", 0},
        {6, "-297", "", -297}, // the sheet's edges are still on it
        {9, "210", "", 210},
    };
    for (const TCaz& caz : cazuri) {
        SetariUtilizator().clear();
        mesaje.aratate.clear();
        // In the base list the margins are 1, 2, 3 and 4, all on the sheet, so only the replaced
        // item can cause a message.
        QStringList elemente = QStringLiteral("0,1,0,0,0,2,1,2,3,4,HP,0").split(QLatin1Char(','));
        elemente[caz.index] = caz.element;
        Scrie({{"all", elemente.join(QLatin1Char(','))}});
        {
            const TAllStuffReg setari;
            EXPECT_EQ(mesaje.aratate, caz.mesaj.isEmpty() ? QStringList() : QStringList{caz.mesaj + propunere});
            const double margini[] = {setari.StangaFata, setari.SusFata, setari.StangaVerso, setari.SusVerso};
            // Margins follow list order, so item 6 is margini[0] and item 9 is margini[3].
            EXPECT_EQ(margini[caz.index - 6], caz.citita) << caz.element.toStdString();
        }
        // Released, the object writes back what it read.
        elemente[caz.index] = QString::number(caz.citita);
        EXPECT_EQ(StocatAll(), elemente.join(QLatin1Char(',')));
    }

    // The value is named as stored: a decimal comma, no thousands groups.
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    // Item 8 is the quoted 1234,5, which the Romanian decimal comma parses as 1234.5. That is
    // outside plus or minus 297, so StangaVerso reads as 0 and the message shows the text as
    // stored.
    Scrie({{"all", "0,1,0,0,0,2,0,0,\"1234,5\",0,HP,0"}});
    mesaje.aratate.clear();
    EXPECT_EQ(TAllStuffReg().StangaVerso, 0);
    EXPECT_EQ(mesaje.aratate,
        QStringList{"Marginea stanga a versoului din setarile imprimantei (1234,5 mm) este in afara foii: trebuie sa "
                    "fie intre -297 si 297 mm." + propunere});
}

// A margin is parsed only under a locale with the same decimal separator it was written with. Read
// under the C locale, the quoted 3,5 makes the list damaged: the constructor throws EMerovat
// quoting the item.
TEST_F(AllStuffReg, MarginsWrittenWithADecimalCommaAreReadOnlyWithTheSameSeparator)
{
    QLocale::setDefault(QLocale(QLocale::Romanian));
    {
        TAllStuffReg setari;
        setari.StangaFata = 3.5;
    }
    const TValori scrise = Stocate();
    EXPECT_EQ(scrise.at("all").toString(), "0,0,0,0,0,0,\"3,5\",0,0,0,,0");

    QLocale::setDefault(QLocale::c());
    try {
        TAllStuffReg citite;
        ADD_FAILURE() << "\"3,5\" was read with a decimal point";
    } catch (const EMerovat& eroare) {
        EXPECT_TRUE(eroare.Mesaj().startsWith(Deteriorate)) << eroare.Mesaj().toStdString();
        EXPECT_TRUE(eroare.Mesaj().contains("\"3,5\"")) << eroare.Mesaj().toStdString();
    }
    // The failed construction wrote nothing back, so the store still holds the comma form, which
    // the Romanian locale then reads as 3.5.
    EXPECT_EQ(Stocate(), scrise);

    QLocale::setDefault(QLocale(QLocale::Romanian));
    EXPECT_DOUBLE_EQ(TAllStuffReg().StangaFata, 3.5);
}

// Each case stores one damaged list and expects the constructor to throw, no object to be left
// current, and all three keys to keep their values.
TEST_F(AllStuffReg, RefusesAMalformedListAndLeavesTheStoredValuesAsTheyWere)
{
    const QString bune = QStringLiteral("0,1,0,0,0,2,1.5,2,3,4,\"HP DeskJet 3630\",0");
    const auto cu = [&bune](int index, const QString& element) {
        QStringList elemente = bune.split(QLatin1Char(','));
        elemente[index] = element;
        return elemente.join(QLatin1Char(','));
    };
    // Refused forms: an empty or blank value, 11 items, a whole list quoted as one item, a mode
    // other than a whole number from 0 to 4, a margin that is text, empty, nan, inf or overflowing
    // (1e999), an index that is text, negative, too large or empty, and a value that is not text.
    const QVariant cazuri[] = {
        QString(), QStringLiteral("   "),
        QStringLiteral("0,1,0,0,0,2,0,0,0,0,x"), // 11 items
        QStringLiteral("\"0,1,0,0,0,2,0,0,0,0,x,0\""), cu(5, "x"), cu(5, "2.5"), cu(5, "5"), cu(5, "-1"), cu(5, "258"),
        cu(5, ""), cu(5, "0x2"), cu(6, "abc"), cu(7, "\"1,5\""), cu(8, "nan"), cu(9, "inf"), cu(6, "1e999"), cu(7, ""),
        cu(8, "1.5.2"), cu(11, "x"), cu(11, "-1"), cu(11, "99999999999"), cu(11, ""),
        QStringList{"0", "1"}, // not a text at all
    };
    for (const QVariant& all : cazuri) {
        const TValori stocate = {{"all", all}, {"OglindescFata", "D"}, {"OglindescVerso", "N"}};
        Scrie(stocate);
        try {
            TAllStuffReg setari;
            ADD_FAILURE() << "read: " << all.toString().toStdString();
        } catch (const EMerovat& eroare) {
            EXPECT_TRUE(eroare.Mesaj().startsWith(Deteriorate)) << eroare.Mesaj().toStdString();
        }
        // A constructor that throws leaves no object registered as current.
        EXPECT_EQ(TAllStuffReg::Curent(), nullptr);
        EXPECT_EQ(Stocate(), stocate) << all.toString().toStdString();
    }

    // The message quotes the item as it is stored.
    Scrie({{"all", cu(5, "%2%4")}});
    // The message names the item by its index and quotes its stored text; %2%4 checks that the
    // text is shown literally and not taken as placeholders.
    try {
        TAllStuffReg setari;
        ADD_FAILURE() << "read a mode of %2%4";
    } catch (const EMerovat& eroare) {
        EXPECT_TRUE(eroare.Mesaj().contains("elementul 5 (\"%2%4\")")) << eroare.Mesaj().toStdString();
    }
}

// Only the exact text 1 sets a flag, so da and true both read as false. Item 0 may hold anything,
// and items past the twelfth are ignored.
TEST_F(AllStuffReg, ReadsMoreThanTwelveItemsAndFlagsOtherThanOneAsFalse)
{
    Scrie({{"all", "9,1,da,1,true,1,0,0,0,0,HP,3,de prisos"}});
    const TAllStuffReg setari;
    EXPECT_TRUE(setari.Configurat);
    EXPECT_FALSE(setari.PeParteaOpusa);
    EXPECT_TRUE(setari.LinieVerticalaDreapta);
    EXPECT_FALSE(setari.LinieOrizontalaJos);
    EXPECT_EQ(setari.ModAlimentare, 1);
    EXPECT_EQ(setari.NumeImprimanta, "HP");
    EXPECT_EQ(setari.IndexImprimanta, 3);
}

// The first object made while none is current becomes current, and later ones do not. Releasing
// the current one clears Curent even while aTreia is alive, so aPatra, made next, takes over.
TEST_F(AllStuffReg, TheObjectCreatedWhileNoneIsCurrentIsTheCurrentOneUntilReleased)
{
    auto prima = std::make_unique<TAllStuffReg>();
    EXPECT_EQ(TAllStuffReg::Curent(), prima.get());
    {
        const TAllStuffReg aDoua;
        EXPECT_EQ(TAllStuffReg::Curent(), prima.get());
    }
    EXPECT_EQ(TAllStuffReg::Curent(), prima.get());
    auto aTreia = std::make_unique<TAllStuffReg>();
    prima.reset();
    EXPECT_EQ(TAllStuffReg::Curent(), nullptr);
    const TAllStuffReg aPatra;
    EXPECT_EQ(TAllStuffReg::Curent(), &aPatra);
}

// OglindireRotire answers for page 0 from OglindescFata and for page 1 from OglindescVerso; any
// other page reads as "*". SeteazaOglindire ignores other pages, so setting page 2 to D leaves the
// stored values as they were.
TEST_F(AllStuffReg, KeepsOneRotationChoicePerSide)
{
    Scrie({{"OglindescFata", "D"}, {"OglindescVerso", "N"}});
    {
        TAllStuffReg setari;
        const std::pair<int, QString> citite[] = {{0, "D"}, {1, "N"}, {2, "*"}, {-1, "*"}};
        for (const auto& [pagina, text] : citite)
            EXPECT_EQ(setari.OglindireRotire(pagina), text) << pagina;
        const std::pair<int, QString> puse[] = {{0, "N"}, {1, "*"}, {2, "D"}, {-1, "D"}};
        for (const auto& [pagina, text] : puse)
            setari.SeteazaOglindire(pagina, text);
        EXPECT_EQ(setari.OglindireRotire(0), "N");
        EXPECT_EQ(setari.OglindireRotire(1), "*");
        EXPECT_EQ(setari.OglindireRotire(2), "*");
    }
    EXPECT_EQ(Stocate()["OglindescFata"], "N");
    EXPECT_EQ(Stocate()["OglindescVerso"], "*");
}

// A directory created at the settings file's path breaks the store: the release cannot write and
// shows one message, and a later construction cannot read, so it throws.
TEST_F(AllStuffReg, AStoreThatCannotBeReadOrWrittenIsReported)
{
    // A folder where the settings file should be: neither readable nor writable.
    const QString fisier = SetariUtilizator().fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fisier).absolutePath()));
    {
        TAllStuffReg setari;
        // The directory is made only after the object has read, so the read succeeds and the
        // failure falls on the write at the end of the scope.
        ASSERT_TRUE(QDir().mkpath(fisier));
    }
    ASSERT_EQ(mesaje.aratate.size(), 1);
    EXPECT_TRUE(mesaje.aratate[0].startsWith("Setarile imprimantei nu pot fi scrise"))
        << mesaje.aratate[0].toStdString();
    EXPECT_THROW(TAllStuffReg(), EMerovat);
    EXPECT_EQ(TAllStuffReg::Curent(), nullptr);
}

// ---------------------------------------------------------------- wizard

bool AreText(QWidget& fereastra, const QString& text)
{
    // Only labels visible relative to the window count, so text on hidden wizard pages does not
    // match.
    for (const QLabel* eticheta : fereastra.findChildren<QLabel*>())
        if (eticheta->text() == text && eticheta->isVisibleTo(&fereastra))
            return true;
    return false;
}

// Texts that Apasa clicks by label and that AreText looks for.
const QString Sus = QStringLiteral("Alimentarea prin partea de sus");
const QString Frontala = QStringLiteral("Alimentare frontala");
const QString Interna = QStringLiteral("Alimentare cu caseta interna sau alte modalitati");
const QString Normala = QStringLiteral("Hartie in pozitia normala.");
const QString Rasturnata = QStringLiteral("Hartie rasturnata.");
const QString Aceeasi = QStringLiteral("Pe aceeasi parte");
const QString Opusa = QStringLiteral("Pe partea opusa");
const QString SusStanga = QStringLiteral("Linie orizontala sus si linie verticala la stanga");
const QString SusDreapta = QStringLiteral("Linie orizontala sus si linie verticala la dreapta");
const QString JosDreapta = QStringLiteral("Linie orizontala jos si linie verticala la dreapta");
const QString JosStanga = QStringLiteral("Linie orizontala jos si linie verticala la stanga");

// The answers given on the way; an empty text chooses nothing.
struct TRaspunsuri {
    // imprimanta is a row index into the printer list on page 0; an empty text leaves that page's
    // choice as the wizard set it.
    TRaspunsuri(
        int imprimanta, QString alimentare, QString reprezentare = {}, QString parte = {}, QString rezultat = {})
        : imprimanta(imprimanta), alimentare(std::move(alimentare)), reprezentare(std::move(reprezentare)),
          parte(std::move(parte)), rezultat(std::move(rezultat))
    {
    }
    int imprimanta;
    // alimentare answers page 1, reprezentare page 4, parte page 7 and rezultat page 9, as mapped
    // in Parcurge.
    QString alimentare;
    QString reprezentare;
    QString parte;
    QString rezultat;
};

// Answers the page shown and presses "Inainte" until the page panaLa; gives
// back the pages met, the first one included.
std::vector<int> Parcurge(TPrintWiz& wiz, const TRaspunsuri& r, int panaLa)
{
    // The starting page is recorded first, so the result reads as a path; for example, front feed
    // gives 0, 1, 2, 5.
    std::vector<int> pagini{wiz.Pagina()};
    while (wiz.Pagina() != panaLa) {
        // Pages not in this map, such as 2, 3, 5, 6 and 8, are only passed with Inainte.
        const std::map<int, QString> alegeri = {{1, r.alimentare}, {4, r.reprezentare}, {7, r.parte}, {9, r.rezultat}};
        if (wiz.Pagina() == 0) {
            auto* lista = wiz.findChild<QTreeWidget*>();
            lista->setCurrentItem(lista->topLevelItem(r.imprimanta));
        } else if (alegeri.count(wiz.Pagina()) && !alegeri.at(wiz.Pagina()).isEmpty()) {
            Apasa(wiz, alegeri.at(wiz.Pagina()));
        }
        Apasa(wiz, QStringLiteral("Inainte"));
        // If Inainte leaves the page unchanged, the loop stops instead of repeating forever, and
        // the test fails.
        if (wiz.Pagina() == pagini.back()) {
            ADD_FAILURE() << "\"Inainte\" stayed on page " << wiz.Pagina();
            break;
        }
        pagini.push_back(wiz.Pagina());
    }
    return pagini;
}

// Each wizard test gets its own TImprimanteInregistrate, whose jurnal, pagini, masuri and eroare
// the tests read or set.
class PrintWiz : public SetariIzolate {
protected:
    TImprimanteInregistrate imprimante;
};

// The list holds three entries with the PDF file last, and row 1 is preselected as current.
TEST_F(PrintWiz, OpensOnThePrinterListWithTheCurrentPrinterSelected)
{
    TPrintWiz wiz;
    EXPECT_EQ(wiz.windowTitle(), "Formular pentru pregatirea imprimantei");
    EXPECT_EQ(wiz.size(), QSize(623, 475));
    EXPECT_EQ(wiz.Pagina(), 0);
    EXPECT_TRUE(AreText(wiz, "Selectati imprimanta"));
    auto* lista = wiz.findChild<QTreeWidget*>();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->headerItem()->text(0), "Denumire");
    EXPECT_EQ(lista->columnWidth(0), 400);
    ASSERT_EQ(lista->topLevelItemCount(), 3);
    EXPECT_EQ(lista->topLevelItem(2)->text(0), "Fisier PDF");
    EXPECT_EQ(lista->currentItem(), lista->topLevelItem(1));
}

TEST_F(PrintWiz, GoesForwardByTheAnswersAndBackTheWayItCame)
{
    struct TCaz {
        TRaspunsuri raspunsuri;
        std::vector<int> pagini;
    };
    // Top feed goes straight to page 5 and front feed passes page 2. Internal feed passes pages 3
    // and 4 whatever the paper answer, even with nothing chosen.
    const TCaz cazuri[] = {
        {{0, Sus}, {0, 1, 5}},
        {{0, Frontala}, {0, 1, 2, 5}},
        {{0, Interna, Rasturnata}, {0, 1, 3, 4, 5}},
        {{0, Interna, Normala}, {0, 1, 3, 4, 5}},
        {{0, "", ""}, {0, 1, 3, 4, 5}},
    };
    for (const auto& caz : cazuri) {
        TPrintWiz wiz;
        const std::vector<int> pagini = Parcurge(wiz, caz.raspunsuri, 5);
        EXPECT_EQ(pagini, caz.pagini) << caz.raspunsuri.alimentare.toStdString();
        // Inapoi must retrace the path in reverse: from page 5 after 0, 1, 2 it goes to 2, then 1,
        // then 0. One more Inapoi on page 0 stays there.
        for (auto pagina = pagini.rbegin() + 1; pagina != pagini.rend(); ++pagina) {
            Apasa(wiz, QStringLiteral("Inapoi"));
            EXPECT_EQ(wiz.Pagina(), *pagina);
        }
        Apasa(wiz, QStringLiteral("Inapoi"));
        EXPECT_EQ(wiz.Pagina(), 0);
    }
}

TEST_F(PrintWiz, TheWholeWayGoesThroughThreeTestPrintsToTheLastPage)
{
    TPrintWiz wiz;
    // Three test prints are sent on this path, each logged as the printer row, the orientation and
    // the job name. The first is sent when leaving page 5 and the last on the way to page 9.
    EXPECT_EQ(Parcurge(wiz, {1, Frontala, "", Aceeasi, SusStanga}, 13), (std::vector<int>{0, 1, 2, 5, 6, 7, 8, 9, 13}));
    const QStringList asteptat = {"curenta 1", "portret", "Prima sageata", "curenta 1", "portret", "A doua sageata",
        "curenta 1", "portret", "Liniile orizonala si verticala"};
    EXPECT_EQ(imprimante.jurnal, asteptat);
    // InapoiLa gives the page that Inapoi returns to; after this path, 5 goes back to 2, the
    // front-feed page, and 13 goes back to 9.
    for (const auto& [pagina, inapoi] : std::map<int, int>{{13, 9}, {9, 8}, {8, 7}, {7, 6}, {6, 5}, {5, 2}})
        EXPECT_EQ(wiz.InapoiLa(pagina), inapoi) << pagina;
}

// The picture of the feed mode that the page shows.
QImage ImagineMod(TPrintWiz& wiz)
{
    // Several labels may carry this object name; only the one visible on the current page is
    // taken.
    for (const QLabel* poza : wiz.findChildren<QLabel*>(QStringLiteral("ImagineModAlimentare")))
        if (poza->isVisibleTo(&wiz))
            return poza->pixmap().toImage();
    ADD_FAILURE() << "no picture of the feed mode on page " << wiz.Pagina();
    return {};
}

QImage ImagineMod(int mod, const QSize& marime)
{
    // The reference is drawn by the same DeseneazaModAlimentare onto a transparent canvas of the
    // given size, so equal pixels show which mode the page drew.
    QImage imagine(marime, QImage::Format_ARGB32_Premultiplied);
    imagine.fill(Qt::transparent);
    QPainter painter(&imagine);
    DeseneazaModAlimentare(painter, QRectF(QPointF(0, 0), QSizeF(marime)), mod);
    return imagine;
}

TEST_F(PrintWiz, PagesSixAndEightShowThePictureOfTheFeedModeChosen)
{
    // Internal feed with no paper answer shows mode 3, the same as Rasturnata. These numbers match
    // the ModAlimentare values stored on finishing.
    const std::tuple<QString, QString, int> cazuri[]
        = {{Sus, "", 1}, {Frontala, "", 2}, {Interna, Rasturnata, 3}, {Interna, Normala, 4}, {Interna, "", 3}};
    for (const auto& [alimentare, reprezentare, mod] : cazuri) {
        TPrintWiz wiz;
        Parcurge(wiz, {0, alimentare, reprezentare, Opusa}, 6);
        const QImage pagina6 = ImagineMod(wiz);
        // The page's pixmap is converted to the canvas format, then compared with a fresh drawing
        // of the expected mode at the same size.
        EXPECT_EQ(pagina6.convertToFormat(QImage::Format_ARGB32_Premultiplied), ImagineMod(mod, pagina6.size())) << mod;
        // Parcurge starts from whatever page is shown, so here it continues from page 6 with the
        // same answers.
        Parcurge(wiz, {0, alimentare, reprezentare, Opusa}, 8);
        EXPECT_EQ(ImagineMod(wiz), pagina6) << mod;
    }
}

// The instruction on page 8 depends only on the side chosen on page 7.
TEST_F(PrintWiz, PageEightAsksForTheSideTheHatchedArrowCameOutOn)
{
    const std::pair<QString, QString> cazuri[] = {
        {Aceeasi,
            "Reintroduceti coala de hartie in imprimanta, cu sagetile pe partea vizibila a paginii, asa cum se "
            "vede in imaginea alaturata."},
        {Opusa,
            "Reintroduceti coala de hartie in imprimanta, cu sageata HASURATA pe partea vizibila a paginii, asa "
            "cum se vede in imaginea alaturata."},
    };
    for (const auto& [parte, instructiune] : cazuri) {
        TPrintWiz wiz;
        Parcurge(wiz, {0, Sus, "", parte}, 8);
        EXPECT_TRUE(AreText(wiz, instructiune)) << parte.toStdString();
        EXPECT_TRUE(AreText(wiz, QStringLiteral("Programul va afisa doua liniii în dreptul sagetii.")));
    }
}

// Pressing Inainte on page 13 ends the wizard with Arata returning true; only then are the answers
// written. For example, row 1, top feed, opposite side and SusDreapta give 0,1,1,1,0,1 up to the
// margins: configured, opposite, right line, no bottom line, mode 1.
TEST_F(PrintWiz, FinishingWritesTheAnswersAndKeepsTheMarginsAndRotationChoices)
{
    struct TCaz {
        TRaspunsuri raspunsuri;
        QString all;
    };
    const TCaz cazuri[] = {
        {{0, Frontala, "", Aceeasi, SusStanga}, "0,1,0,0,0,2,0,0,0,0,\"HP DeskJet 3630\",0"},
        {{1, Sus, "", Opusa, SusDreapta}, "0,1,1,1,0,1,0,0,0,0,Epson_L3150,1"},
        {{1, Interna, Rasturnata, Aceeasi, JosDreapta}, "0,1,0,1,1,3,0,0,0,0,Epson_L3150,1"},
        {{0, Interna, Normala, Opusa, JosStanga}, "0,1,1,0,1,4,0,0,0,0,\"HP DeskJet 3630\",0"},
        {{1, Interna, "", "", ""}, "0,1,0,0,0,3,0,0,0,0,Epson_L3150,1"},
    };
    // Clearing the store for each case makes margins and rotation start from their defaults, so
    // every expected list has zero margins.
    for (const auto& caz : cazuri) {
        SetariUtilizator().clear();
        TPrintWiz wiz;
        // The callback walks to page 13 and presses Inainte while Arata shows the dialog; a
        // finished wizard is expected to give true.
        EXPECT_TRUE(RaspundeLaDialog([&] { return wiz.Arata(); }, [&](QDialog*) {
            Parcurge(wiz, caz.raspunsuri, 13);
            Apasa(wiz, QStringLiteral("Inainte"));
        }));
        EXPECT_EQ(StocatAll(), caz.all);
    }

    // Margins 1.5, 2, 3.25 and 4 and rotation choices D and N are stored first to show that they
    // survive. Only items 1 to 5 and the name and index change.
    Scrie({{"all", "0,0,0,0,0,0,1.5,2,3.25,4,Vechea,5"}, {"OglindescFata", "D"}, {"OglindescVerso", "N"}});
    TPrintWiz wiz;
    EXPECT_TRUE(RaspundeLaDialog([&] { return wiz.Arata(); }, [&](QDialog*) {
        Parcurge(wiz, {1, Sus, "", Aceeasi, SusStanga}, 13);
        Apasa(wiz, QStringLiteral("Inainte"));
    }));
    const TValori asteptate
        = {{"all", "0,1,0,0,0,1,1.5,2,3.25,4,Epson_L3150,1"}, {"OglindescFata", "D"}, {"OglindescVerso", "N"}};
    EXPECT_EQ(Stocate(), asteptate);
    EXPECT_TRUE(mesaje.aratate.isEmpty());
}

// Finishing reads the stored margins again, so a SusFata of -500, off the sheet, is named in one
// message and written as 0.
TEST_F(PrintWiz, FinishingNamesAStoredMarginOffTheSheetAndWritesZeroInstead)
{
    Scrie({{"all", "0,0,0,0,0,0,1.5,-500,3.25,4,Vechea,5"}});
    TPrintWiz wiz;
    EXPECT_TRUE(RaspundeLaDialog([&] { return wiz.Arata(); }, [&](QDialog*) {
        Parcurge(wiz, {1, Sus, "", Aceeasi, SusStanga}, 13);
        Apasa(wiz, QStringLiteral("Inainte"));
    }));
    EXPECT_EQ(StocatAll(), "0,1,0,0,0,1,1.5,0,3.25,4,Epson_L3150,1");
    EXPECT_EQ(mesaje.aratate,
        QStringList{"Marginea sus a fetei din setarile imprimantei (-500 mm) este in afara foii: trebuie sa fie intre "
                    "-210 si 210 mm. Se propune 0 mm; verificati marginea inainte de tiparire."});
}

// Pressing Renunt on any page of the full path returns false and leaves the store untouched.
TEST_F(PrintWiz, RenuntOnAnyPageWritesNothing)
{
    const TValori stocate = {{"all", "0,1,1,0,0,4,1.5,2,3,4,Vechea,5"}, {"OglindescFata", "D"}};
    Scrie(stocate);
    for (const int pagina : {0, 1, 2, 5, 6, 7, 8, 9, 13}) {
        TPrintWiz wiz;
        EXPECT_FALSE(RaspundeLaDialog([&] { return wiz.Arata(); }, [&](QDialog*) {
            Parcurge(wiz, {0, Frontala, "", Opusa, JosDreapta}, pagina);
            Apasa(wiz, QStringLiteral("Renunt"));
        })) << pagina;
        EXPECT_EQ(Stocate(), stocate) << pagina;
    }
    TPrintWiz wiz;
    // Closing the dialog window counts the same as Renunt.
    EXPECT_FALSE(RaspundeLaDialog([&] { return wiz.Arata(); }, [](QDialog* dialog) { dialog->close(); }));
    EXPECT_EQ(Stocate(), stocate);
}

// With a damaged list, finishing shows a message and uses the queued answer in mesaje.raspunsuri.
// Declining keeps the damaged values. Agreeing writes the answers with default margins, keeps the
// stored D and adds "*" for the back rotation.
TEST_F(PrintWiz, DamagedStoredSettingsAreReplacedOnlyWhenTheUserAgrees)
{
    const TValori stricate = {{"all", "0,1,0,0,0,2,x"}, {"OglindescFata", "D"}};
    Scrie(stricate);
    const auto termina = [] {
        TPrintWiz wiz;
        EXPECT_TRUE(RaspundeLaDialog([&] { return wiz.Arata(); }, [&](QDialog*) {
            Parcurge(wiz, {0, Frontala, "", Aceeasi, SusStanga}, 13);
            Apasa(wiz, QStringLiteral("Inainte"));
        }));
    };
    mesaje.raspunsuri = {false};
    termina();
    ASSERT_EQ(mesaje.aratate.size(), 1);
    EXPECT_TRUE(mesaje.aratate[0].startsWith(Deteriorate)) << mesaje.aratate[0].toStdString();
    EXPECT_EQ(Stocate(), stricate);

    mesaje.raspunsuri = {true};
    termina();
    const TValori asteptate
        = {{"all", "0,1,0,0,0,2,0,0,0,0,\"HP DeskJet 3630\",0"}, {"OglindescFata", "D"}, {"OglindescVerso", "*"}};
    EXPECT_EQ(Stocate(), asteptate);
}

// An error set on imprimante makes the print sent when leaving page 5 fail: its text is shown and
// the page stays 5. Once the error is cleared, Inainte goes on to 6.
TEST_F(PrintWiz, AFailedTestPrintIsShownAndThePageStays)
{
    TPrintWiz wiz;
    Parcurge(wiz, {0, Sus}, 5);
    imprimante.eroare = QStringLiteral("Imprimanta nu raspunde.");
    Apasa(wiz, QStringLiteral("Inainte"));
    EXPECT_EQ(wiz.Pagina(), 5);
    EXPECT_EQ(mesaje.aratate, QStringList{"Imprimanta nu raspunde."});
    imprimante.eroare.reset();
    Apasa(wiz, QStringLiteral("Inainte"));
    EXPECT_EQ(wiz.Pagina(), 6);
}

// For the PDF entry, leaving page 5 asks the installed chooser for a file and proposes the job
// name with .pdf. An empty answer keeps page 5 and shows no message, and a path lets the print go
// to that file.
TEST_F(PrintWiz, ThePdfEntryAsksForAFileAndStaysWhenNoneIsGiven)
{
    QStringList propuse;
    QString raspuns;
    InstaleazaAlegereFisierPdf([&](QWidget*, const QString& propus) {
        propuse << propus;
        return raspuns;
    });
    TPrintWiz wiz;
    Parcurge(wiz, {2, Sus}, 5);
    Apasa(wiz, QStringLiteral("Inainte"));
    EXPECT_EQ(wiz.Pagina(), 5);
    raspuns = dosar.filePath("proba.pdf");
    Apasa(wiz, QStringLiteral("Inainte"));
    EXPECT_EQ(wiz.Pagina(), 6);
    InstaleazaAlegereFisierPdf({});
    EXPECT_EQ(propuse, (QStringList{"Prima sageata.pdf", "Prima sageata.pdf"}));
    // curenta 2 is logged once per attempt; the file, orientation and job name are logged only for
    // the attempt that got a path.
    const QStringList asteptat = {"curenta 2", "curenta 2", "pdf " + raspuns, "portret", "Prima sageata"};
    EXPECT_EQ(imprimante.jurnal, asteptat);
    EXPECT_TRUE(mesaje.aratate.isEmpty());
}

// ---------------------------------------------------------------- test prints

TEST(PrintWizDesene, TheTestPictureIsCentredOnTheReferenceSheetAndStretchedWithThePage)
{
    struct TCaz {
        QSize pagina;
        QSize imagine;
        QRect dreptunghi;
    };
    // Each case gives the page size in device pixels, the picture size and the expected QRect(x,
    // y, width, height). The last case, with a picture larger than the sheet, gives a rectangle
    // that starts at -4 and runs past the page.
    const TCaz cazuri[] = {
        {{677, 1073}, MarimeSageata, {166, 206, 344, 661}}, {{4760, 6814}, MarimeSageata, {1167, 1308, 2418, 4197}},
        {{4760, 6814}, MarimeSageataHasurata, {1490, 1549, 1779, 3709}},
        {{4760, 6814}, MarimeLinii, {787, 1066, 3178, 4674}}, {{950, 1380}, MarimeSageata, {232, 264, 483, 851}},
        {{300, 400}, {700, 1100}, {-4, -4, 309, 409}}, // larger than the sheet: halves rounded toward zero
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(DreptunghiTest(caz.pagina, caz.imagine), caz.dreptunghi)
            << caz.pagina.width() << "x" << caz.imagine.width();
}

// The smallest rectangle holding every pixel that is not white.
QRect Desenat(const QImage& pagina)
{
    // A null QRect united with a one-pixel rectangle becomes that pixel, so an all-white page
    // gives a null rectangle.
    QRect cuprins;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            if (pagina.pixel(x, y) != qRgb(255, 255, 255))
                cuprins |= QRect(x, y, 1, 1);
    return cuprins;
}

// Stopping at page 9 leaves three pages in pagini: the solid arrow, the hatched arrow and the
// lines. Each must paint exactly the rectangle DreptunghiTest gives for the HORZRES by VERTRES
// printable area.
TEST_F(PrintWiz, EachTestPrintFillsExactlyItsRectangle)
{
    TPrintWiz wiz;
    Parcurge(wiz, {0, Frontala, "", Aceeasi}, 9);
    ASSERT_EQ(imprimante.pagini.size(), 3u);
    const QSize pagina(imprimante.masuri.HORZRES, imprimante.masuri.VERTRES);
    const QSize marimi[] = {MarimeSageata, MarimeSageataHasurata, MarimeLinii};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Desenat(imprimante.pagini[i]), DreptunghiTest(pagina, marimi[i])) << i;

    // The hatched arrow falls inside the solid one.
    const QImage& plina = imprimante.pagini[0];
    const QImage& hasurata = imprimante.pagini[1];
    // Counts pixels painted on the hatched print but blank on the solid one; any such pixel fails
    // the test.
    int inafara = 0;
    for (int y = 0; y < hasurata.height(); ++y)
        for (int x = 0; x < hasurata.width(); ++x)
            if (hasurata.pixel(x, y) != qRgb(255, 255, 255) && plina.pixel(x, y) == qRgb(255, 255, 255))
                ++inafara;
    EXPECT_EQ(inafara, 0);

    // The bars: the horizontal one at the top right, the vertical one at the bottom left.
    const QRect linii = DreptunghiTest(pagina, MarimeLinii);
    // Maps a point given on a 452 by 736 grid onto the lines rectangle, truncating toward zero;
    // punct(226, 368) is its centre, which must stay blank.
    const auto punct = [&linii](double x, double y) {
        return QPoint(linii.x() + int(x * linii.width() / 452), linii.y() + int(y * linii.height() / 736));
    };
    const QImage& bare = imprimante.pagini[2];
    // Near the top, the horizontal bar is painted in qRgb(37, 34, 30) at x 300 but not at x 100;
    // near the left edge, the vertical bar is painted at y 500 but not at y 150.
    EXPECT_EQ(bare.pixel(punct(300, 12)), qRgb(37, 34, 30));
    EXPECT_EQ(bare.pixel(punct(13, 500)), qRgb(37, 34, 30));
    EXPECT_EQ(bare.pixel(punct(100, 12)), qRgb(255, 255, 255));
    EXPECT_EQ(bare.pixel(punct(13, 150)), qRgb(255, 255, 255));
    EXPECT_EQ(bare.pixel(punct(226, 368)), qRgb(255, 255, 255));
}

// The Qt printer services, printing into PDF files.
class PrintWizPdf : public SetariIzolate {
protected:
    // Removes any chooser a test installed so later tests do not inherit it, then runs the base
    // fixture's own cleanup.
    void TearDown() override
    {
        InstaleazaAlegereFisierPdf({});
        SetariIzolate::TearDown();
    }
    static bool EstePdf(const QString& cale)
    {
        QFile fisier(cale);
        // A file counts as a PDF only if it opens, is larger than 1000 bytes and starts with the
        // %PDF- header.
        return fisier.open(QIODevice::ReadOnly) && fisier.size() > 1000 && fisier.read(5) == "%PDF-";
    }
};

// The chooser answers with the proposed name inside the fixture folder, so the first print lands
// in Prima sageata.pdf. Afterwards the services keep the PDF row as the current index.
TEST_F(PrintWizPdf, TheFirstTestPrintGoesToARealPdfFile)
{
    const QString cale = dosar.filePath("Prima sageata.pdf");
    InstaleazaAlegereFisierPdf([&](QWidget*, const QString& propus) { return dosar.filePath(propus); });
    TPrintWiz wiz;
    auto* lista = wiz.findChild<QTreeWidget*>();
    const int pdf = lista->topLevelItemCount() - 1;
    ASSERT_EQ(lista->topLevelItem(pdf)->text(0), "Fisier PDF");
    Parcurge(wiz, {pdf, Sus}, 6);
    EXPECT_TRUE(mesaje.aratate.isEmpty()) << mesaje.aratate.join('\n').toStdString();
    EXPECT_TRUE(EstePdf(cale));
    EXPECT_EQ(ServiciiImprimanta().IndexCurent(), pdf);
}

// An index outside 0 to count-1 throws. The PDF page must have the A4 ratio of 297 to 210 within
// 0.002, with its printable area inside the physical page, and PregatesteImprimanta(false) swaps
// width and height.
TEST_F(PrintWizPdf, TheQtServicesListThePdfFileLastAndMeasureAnA4Page)
{
    TServiciiImprimantaQt servicii;
    const QStringList nume = servicii.Imprimante();
    ASSERT_FALSE(nume.isEmpty());
    EXPECT_EQ(nume.back(), "Fisier PDF");
    EXPECT_THROW(servicii.SeteazaCurenta(int(nume.size())), EMerovat);
    EXPECT_THROW(servicii.SeteazaCurenta(-1), EMerovat);
    servicii.SeteazaCurenta(int(nume.size()) - 1);
    EXPECT_TRUE(servicii.CurentaEstePdf());

    servicii.PregatesteImprimanta(true);
    const TMasuriDispozitiv portret = servicii.MasuriDispozitiv();
    EXPECT_NEAR(double(portret.PHYSICALHEIGHT) / portret.PHYSICALWIDTH, 297.0 / 210.0, 0.002);
    EXPECT_GE(portret.PHYSICALOFFSETX, 0);
    EXPECT_GE(portret.PHYSICALOFFSETY, 0);
    EXPECT_LE(portret.PHYSICALOFFSETX + portret.HORZRES, portret.PHYSICALWIDTH);
    EXPECT_LE(portret.PHYSICALOFFSETY + portret.VERTRES, portret.PHYSICALHEIGHT);
    EXPECT_LE(portret.HORZSIZE, 210);
    EXPECT_LE(portret.VERTSIZE, 297);
    // Pixels per millimetre across the printable area must agree with those across the full 210 mm
    // width to within 0.5.
    EXPECT_NEAR(double(portret.HORZRES) / portret.HORZSIZE, double(portret.PHYSICALWIDTH) / 210, 0.5);

    servicii.PregatesteImprimanta(false);
    const TMasuriDispozitiv peisaj = servicii.MasuriDispozitiv();
    EXPECT_EQ(peisaj.PHYSICALWIDTH, portret.PHYSICALHEIGHT);
    EXPECT_EQ(peisaj.PHYSICALHEIGHT, portret.PHYSICALWIDTH);
}

// Printing to the PDF entry with no file set throws. A drawing that throws ends the job and leaves
// no file, and a later job on the same services still writes a full PDF.
TEST_F(PrintWizPdf, AFailedDrawingEndsTheJobLeavesNoFileAndTheNextJobPrints)
{
    TServiciiImprimantaQt servicii;
    servicii.SeteazaCurenta(int(servicii.Imprimante().size()) - 1);
    EXPECT_THROW(servicii.Tipareste("Fara fisier", [](QPainter&) {}), EMerovat);

    const QString cale = dosar.filePath("pagina.pdf");
    servicii.SeteazaFisierPdf(cale);
    servicii.PregatesteImprimanta(true);
    EXPECT_THROW(servicii.Tipareste("Esuata",
                     [](QPainter& painter) {
                         painter.drawLine(0, 0, 100, 100);
                         throw EMerovat("desen esuat");
                     }),
        EMerovat);
    EXPECT_FALSE(QFile::exists(cale));

    QRect desenat;
    servicii.Tipareste("Reusita", [&](QPainter& painter) {
        const TMasuriDispozitiv masuri = servicii.MasuriDispozitiv();
        desenat = DreptunghiTest(QSize(masuri.HORZRES, masuri.VERTRES), MarimeLinii);
        DeseneazaLinii(painter, desenat);
    });
    EXPECT_TRUE(EstePdf(cale));
    EXPECT_FALSE(desenat.isEmpty());
}

// The first dialog, accepted with the name proba, gets the .pdf extension added and stores the
// chosen folder in the user settings. The second dialog opens in that folder, and cancelling it
// returns false and logs nothing.
TEST_F(PrintWizPdf, TheFileDialogProposesTheLastFolderAndAddsTheExtension)
{
    TImprimanteInregistrate imprimante;
    const QString dosarPdf = dosar.filePath("pdf");
    ASSERT_TRUE(QDir().mkpath(dosarPdf));
    EXPECT_TRUE(RaspundeLaDialog(
        [&] { return AlegeFisierPdf(imprimante, nullptr, QStringLiteral("Prima sageata.pdf")); }, [&](QDialog* dialog) {
            auto* fisiere = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(fisiere, nullptr);
            fisiere->setDirectory(dosarPdf);
            fisiere->selectFile(QStringLiteral("proba"));
            dialog->accept();
        }));
    EXPECT_EQ(imprimante.jurnal, QStringList{"pdf " + QDir(dosarPdf).filePath("proba.pdf")});
    EXPECT_EQ(SetariUtilizator().value("2006/Comun/DosarPdf").toString(), dosarPdf);

    QString propus;
    EXPECT_FALSE(RaspundeLaDialog(
        [&] { return AlegeFisierPdf(imprimante, nullptr, QStringLiteral("A doua sageata.pdf")); }, [&](QDialog* dialog) {
            auto* fisiere = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(fisiere, nullptr);
            propus = fisiere->directory().absolutePath();
            fisiere->reject();
        }));
    EXPECT_EQ(propus, dosarPdf);
    EXPECT_EQ(imprimante.jurnal.size(), 1);
}

}
