/*
 * Tests the grade helpers and the settings classes. NumarInLitere spells a value given in
 * hundredths as a grade reading, FormatCuZecimale prints a fixed-point integer with dot-grouped
 * thousands and comma decimals, and TextLitereMari and TextLitereMici change letter case. The
 * settings tests fill a native user-scope QSettings store with Scrie and read it back with
 * Stocate. The NoteSetari fixture redirects that store to a temporary folder for each test.
 * Against it, TInfoGlobal2005 and TSetariProba are checked to load their values when built, write
 * them when destroyed and list their Qt properties by name.
 */
#include "common/EMerovat.h"
#include "valuerules/InfoGlobal2005.h"
#include "valuerules/TextNote.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>

// Test settings are QObjects with their own metaobject, so they stay outside the anonymous namespace.
namespace NoteProba {

// Settings with one property of each kind; "Nume" is redeclared as an integer.
class TSetariBaza : public TKelRegistryClass {
    Q_OBJECT
    Q_PROPERTY(QString Nume READ Nume WRITE SetNume)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
public:
    using TKelRegistryClass::TKelRegistryClass;
    QString Nume() const { return nume_; }
    void SetNume(const QString& v) { nume_ = v; }
    QString Text() const { return text_; }
    void SetText(const QString& v) { text_ = v; }

private:
    // Backs the base's string Nume. In TSetariProba an int Nume hides it from the property system
    // and uses numeIntreg_ instead.
    QString nume_;
    QString text_;
};

// Settings bound to the group "Proba/Setari". It loads that group when built and saves it when
// destroyed. It adds qint64, bool, enum, double and read-only properties, so the tests can see
// which kinds of value the store handles.
class TSetariProba : public TSetariBaza {
    Q_OBJECT
    Q_PROPERTY(int Nume READ NumeIntreg WRITE SetNumeIntreg)
    Q_PROPERTY(qint64 Numar MEMBER Numar)
    Q_PROPERTY(bool Activ MEMBER Activ)
    Q_PROPERTY(TCuloare Culoare MEMBER Culoare)
    Q_PROPERTY(double Medie MEMBER Medie)
    Q_PROPERTY(QString DoarCitit READ DoarCitit)
public:
    // Q_ENUM registers the enum so a property can carry it. The store holds the value as its
    // index, so Albastru is stored as "2".
    enum TCuloare { Rosu, Verde, Albastru };
    Q_ENUM(TCuloare)

    TSetariProba() : TSetariBaza(QStringLiteral("Proba/Setari")) { Incarca(); }
    // Because it saves in the destructor, any test that lets a TSetariProba go out of scope writes
    // its properties back to the store.
    ~TSetariProba() override { Salveaza(); }

    int NumeIntreg() const { return numeIntreg_; }
    void SetNumeIntreg(int v) { numeIntreg_ = v; }
    // This property has no WRITE, and ListsThePropertiesByName expects it to be absent from
    // Proprietati().
    QString DoarCitit() const { return QStringLiteral("x"); }

    qint64 Numar = 0;
    bool Activ = false;
    TCuloare Culoare = Rosu;
    double Medie = 0;

private:
    int numeIntreg_ = 0;
};

}

using NoteProba::TSetariProba;

namespace {

using TValori = std::map<QString, QString>;

// ---- Grade readings, number texts, case ----

struct TCazCitire {
    // The grade in hundredths, so 963 stands for 9.63.
    qint64 sutimi;
    QString cuvinte;
    QString procent;
};

TEST(NoteNumarInLitere, ReadsGradesInWordsAndInPercent)
{
    // Each value splits into a whole part (sutimi / 100) and hundredths (sutimi % 100). For
    // example, 963 gives 9 and 63, spelled NOUĂ and ŞAIZECIŞITREI, or 63% in the percent style. A
    // whole part outside 1 to 10, as for 45, 1150 or -963, leaves the first slot empty. Zero
    // hundredths drop the second slot, and the 05 of 905 is spelled ZEROCINCI.
    const TCazCitire cazuri[] = {
        {1000, "(ZECE)", "(ZECE)"},
        {1050, "(ZECE)", "(ZECE)"},  // a whole part of 10 never shows hundredths
        {900, "(NOUĂ)", "(NOUĂ)"},
        {905, "(NOUĂ, ZEROCINCI)", "(NOUĂ, 05%)"},
        {963, "(NOUĂ, ŞAIZECIŞITREI)", "(NOUĂ, 63%)"},
        {716, "(ŞAPTE, ŞAISPREZECE)", "(ŞAPTE, 16%)"},
        {512, "(CINCI, DOISPREZECE)", "(CINCI, 12%)"},
        {521, "(CINCI, DOUĂZECIŞIUNU)", "(CINCI, 21%)"},
        {550, "(CINCI, CINCIZECI)", "(CINCI, 50%)"},
        {610, "(ŞASE, ZECE)", "(ŞASE, 10%)"},
        {199, "(UNU, NOUĂZECIŞINOUĂ)", "(UNU, 99%)"},
        {45, "(, PATRUZECIŞICINCI)", "(, 45%)"},
        {1150, "(, CINCIZECI)", "(, 50%)"},
        {0, "()", "()"},
        {-963, "(, ŞAIZECIŞITREI)", "(, 63%)"},
    };
    for (const TCazCitire& caz : cazuri) {
        SCOPED_TRACE(caz.sutimi);
        EXPECT_EQ(NumarInLitere(caz.sutimi, TStilCitire::Cuvinte), caz.cuvinte);
        EXPECT_EQ(NumarInLitere(caz.sutimi, TStilCitire::Procent), caz.procent);
    }
}

TEST(NoteNumarInLitere, UsesTheRomanianLettersWithCedilla)
{
    const QString text = NumarInLitere(963, TStilCitire::Cuvinte);
    EXPECT_TRUE(text.contains(QChar(0x015E)));  // Ş
    EXPECT_TRUE(text.contains(QChar(0x0102)));  // Ă
    // TextLitereMici also lowers the cedilla capitals, so the whole reading comes out in small
    // letters.
    EXPECT_EQ(TextLitereMici(text), "(nouă, şaizecişitrei)");
    EXPECT_EQ(TextLitereMici(NumarInLitere(963, TStilCitire::Procent)), "(nouă, 63%)");
}

TEST(NoteNumarInLitere, EveryGradeFromOneToTenHasItsOwnWellFormedReading)
{
    // The percent form must be a whole-part word, a comma and exactly two digits with a percent
    // sign. Group 2 captures those digits so they can be checked against nota % 100.
    const QRegularExpression procent(QStringLiteral("^\\((UNU|DOI|TREI|PATRU|CINCI|ŞASE|ŞAPTE|OPT|NOUĂ), (\\d\\d)%\\)$"));
    // The words form only has to show one run of capitals, including Ş and Ă, after the comma.
    const QRegularExpression cuvinte(QStringLiteral("^\\((UNU|DOI|TREI|PATRU|CINCI|ŞASE|ŞAPTE|OPT|NOUĂ), [A-ZŞĂ]+\\)$"));
    QSet<QString> citiri;
    // Covers every value from 1.00 to 9.99 in steps of one hundredth.
    for (qint64 nota = 100; nota < 1000; ++nota) {
        SCOPED_TRACE(nota);
        const QString inCuvinte = NumarInLitere(nota, TStilCitire::Cuvinte);
        const QString inProcent = NumarInLitere(nota, TStilCitire::Procent);
        citiri.insert(inCuvinte);
        // A whole grade such as 700 has no hundredths, so both styles must print the same single
        // word.
        if (nota % 100 == 0) {
            EXPECT_EQ(inCuvinte, inProcent);
            continue;
        }
        EXPECT_TRUE(cuvinte.match(inCuvinte).hasMatch()) << inCuvinte.toStdString();
        const QRegularExpressionMatch cifre = procent.match(inProcent);
        ASSERT_TRUE(cifre.hasMatch()) << inProcent.toStdString();
        EXPECT_EQ(cifre.captured(2).toInt(), nota % 100);
        // Whole grades were skipped above, so no reading that reaches this line should spell two
        // zeros in its hundredths.
        EXPECT_FALSE(inCuvinte.contains(QStringLiteral("ZEROZERO")));
    }
    // There are 900 values and 900 distinct readings, so the words style never gives two grades
    // the same text.
    EXPECT_EQ(citiri.size(), 900);
}

// One row holds the number of decimals to keep, a value with four implied decimals and the
// expected text.
struct TCazZecimale {
    int zecimale;
    qint64 valoare;
    QString text;
};

TEST(NoteFormatCuZecimale, WritesGroupsOfThreeAndCutsTheDecimals)
{
    // Digits past the kept decimals are cut, not rounded. For example, 96300 at two decimals is
    // 9.6300 cut to "9,63", 99999 at one decimal is 9.9999 cut to "9,9", and -12345 gives "-1,23".
    const TCazZecimale cazuri[] = {
        {2, 96300, "9,63"},
        {2, 100000, "10,00"},
        {2, 12345678912, "1.234.567,89"},
        {0, 96300, "9"},
        {2, -12345, "-1,23"},
        {3, 5, "0,000"},
        {4, 5, "0,0005"},
        {1, 99999, "9,9"},
        {0, 0, "0"},
        {0, 9990000, "999"},
        {0, 10000000, "1.000"},
        {0, 123456789012, "12.345.678"},
        {4, -123456789, "-12.345,6789"},
        {2, -5, "-0,00"},     // a negative value keeps its minus when its kept digits are all 0
        {0, -9999, "-0"},
        {6, 96300, "9,6300"},  // decimals outside 0-4 are taken as the nearest end
        {-1, 96300, "9"},
        {4, std::numeric_limits<qint64>::max(), "922.337.203.685.477,5807"},
        {4, std::numeric_limits<qint64>::min(), "-922.337.203.685.477,5808"},
    };
    for (const TCazZecimale& caz : cazuri) {
        SCOPED_TRACE(caz.valoare);
        EXPECT_EQ(FormatCuZecimale(caz.zecimale, caz.valoare), caz.text);
    }
}

struct TCazLitere {
    QString text;
    QString mari;
    QString mici;
};

TEST(NoteLitere, ChangeTheCaseOfAsciiAndRomanianLettersOnly)
{
    // Only A-Z, a-z, the cedilla letters Ş Ţ Ă and the comma-below letters Ș Ț change case. The
    // letters â, î, é and ß stay as they are, and so do @ [ ` {, the characters next to the ASCII
    // letter ranges.
    const TCazLitere cazuri[] = {
        {"Nota 9,63 (nouă, 63%)", "NOTA 9,63 (NOUĂ, 63%)", "nota 9,63 (nouă, 63%)"},
        {"AZaz", "AZAZ", "azaz"},
        {"ŞşŢţĂă", "ŞŞŢŢĂĂ", "şşţţăă"},
        {QStringLiteral("\u0218\u0219\u021A\u021B"), QStringLiteral("\u0218\u0218\u021A\u021A"),
         QStringLiteral("\u0219\u0219\u021B\u021B")},  // Ș ș Ț ț, comma below
        {"@[`{ âÂîÎ éÉ ß", "@[`{ âÂîÎ éÉ ß", "@[`{ âÂîÎ éÉ ß"},
        {"", "", ""},
    };
    for (const TCazLitere& caz : cazuri) {
        SCOPED_TRACE(caz.text.toStdString());
        EXPECT_EQ(TextLitereMari(caz.text), caz.mari);
        EXPECT_EQ(TextLitereMici(caz.text), caz.mici);
    }
}

// ---- Settings ----

QSettings* Deschise(const QString& grup)
{
    // The fixture's setPath sends this native user-scope store into the test's temporary folder.
    auto* setari = new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelmar"), QStringLiteral("Vardex"));
    // The caller owns the returned object, and beginGroup puts every key under the given group,
    // such as "2006/Global".
    setari->beginGroup(grup);
    return setari;
}

TValori Stocate(const QString& grup)
{
    std::unique_ptr<QSettings> setari(Deschise(grup));
    TValori valori;
    // childKeys lists only the group's direct keys, so keys in subgroups are left out.
    for (const QString& cheie : setari->childKeys())
        valori[cheie] = setari->value(cheie).toString();
    return valori;
}

void Scrie(const QString& grup, const TValori& valori)
{
    // The QSettings is deleted when this scope ends, which writes the values to disk before the
    // code under test reads them.
    std::unique_ptr<QSettings> setari(Deschise(grup));
    for (const auto& [cheie, valoare] : valori)
        setari->setValue(cheie, valoare);
}

// Each test keeps its settings in a folder of its own, then gives the other
// tests back the usual folder.
class NoteSetari : public ::testing::Test {
protected:
    // QTemporaryDir removes the folder and its contents when the fixture is destroyed.
    QTemporaryDir dosar;
    // setPath applies to the whole process, so it must be called before any settings object in the
    // test is built.
    void SetUp() override { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dosar.path()); }
    void TearDown() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
};

TEST_F(NoteSetari, LoadsTheStoredValuesAndLeavesTheOthersEmpty)
{
    // MedieCotor is written only under "2006/Comun" and must stay empty in TInfoGlobal2005, which
    // reads "2006/Global". The value "d-ra Ţuţ" checks that non-ASCII text survives the store.
    Scrie("2006/Global", {{"NotaDiploma", "NOTA/PROCENT"}, {"ScriuCuLitereMari", "0"}, {"SufixFete", "d-ra Ţuţ"}});
    Scrie("2006/Comun", {{"MedieCotor", "NOTA"}});
    TInfoGlobal2005 info;
    EXPECT_EQ(info.NotaDiploma(), "NOTA/PROCENT");
    EXPECT_EQ(info.ScriuCuLitereMari(), "0");
    EXPECT_EQ(info.SufixFete(), "d-ra Ţuţ");
    EXPECT_EQ(info.SufixBaieti(), "");
    EXPECT_EQ(info.MedieDiploma(), "");
    EXPECT_EQ(info.NotaCotor(), "");
    EXPECT_EQ(info.MedieCotor(), "");
}

TEST_F(NoteSetari, WritesAllSevenValuesWhenFreed)
{
    // "Altceva" is not a property and must survive the save. NotaCotor must keep the value it was
    // loaded with.
    Scrie("2006/Global", {{"NotaCotor", "NOTA"}, {"Altceva", "ramane"}});
    {
        // The end of the inner block destroys the object, and that is when it writes.
        TInfoGlobal2005 info;
        info.SetSufixBaieti("dl");
        info.SetMedieDiploma("NOTA/LITERE");
        info.SetScriuCuLitereMari("1");
    }
    // All seven properties are written, the untouched ones as empty strings, beside the foreign
    // key.
    const TValori asteptate{{"Altceva", "ramane"},       {"MedieCotor", ""},  {"MedieDiploma", "NOTA/LITERE"},
                            {"NotaCotor", "NOTA"},       {"NotaDiploma", ""}, {"ScriuCuLitereMari", "1"},
                            {"SufixBaieti", "dl"},       {"SufixFete", ""}};
    EXPECT_EQ(Stocate("2006/Global"), asteptate);
    // A fresh instance must read back what the destroyed one wrote.
    EXPECT_EQ(TInfoGlobal2005().MedieDiploma(), "NOTA/LITERE");
}

TEST_F(NoteSetari, ListsThePropertiesByName)
{
    const auto nume = [](const TKelRegistryClass& setari) {
        QStringList lista;
        for (const QMetaProperty& p : setari.Proprietati())
            lista << QString::fromLatin1(p.name());
        return lista;
    };
    // The properties are expected in name order.
    EXPECT_EQ(nume(TInfoGlobal2005()), QStringList({"MedieCotor", "MedieDiploma", "NotaCotor", "NotaDiploma",
                                                    "ScriuCuLitereMari", "SufixBaieti", "SufixFete"}));
    TSetariProba proba;
    // Nume appears once even though both classes declare it. The read-only DoarCitit and
    // objectName are absent.
    EXPECT_EQ(nume(proba), QStringList({"Activ", "Culoare", "Medie", "Numar", "Nume", "Text"}));
    for (const QMetaProperty& p : proba.Proprietati()) {
        if (p.name() == QByteArray("Nume")) {
            EXPECT_EQ(p.typeId(), QMetaType::Int);  // the derived declaration
        }
    }
}

TEST_F(NoteSetari, StoresIntegerLikePropertiesAsIntegersAndSkipsOtherKinds)
{
    // Every value is written as text. The integer-like kinds (qint64, bool, enum and int) parse
    // it, the QString Text keeps "12" as text, and the double Medie is skipped and stays 0.
    Scrie("Proba/Setari", {{"Numar", "-9000000000"}, {"Activ", "1"}, {"Culoare", "2"}, {"Nume", "7"}, {"Text", "12"},
                           {"Medie", "3.5"}});
    {
        TSetariProba proba;
        EXPECT_EQ(proba.Numar, -9000000000);
        EXPECT_TRUE(proba.Activ);
        EXPECT_EQ(proba.Culoare, TSetariProba::Albastru);
        EXPECT_EQ(proba.NumeIntreg(), 7);
        EXPECT_EQ(proba.Text(), "12");
        EXPECT_EQ(proba.Medie, 0);
        proba.Numar = 42;
        proba.Activ = false;
        proba.Culoare = TSetariProba::Verde;
        // Medie's change is not saved either, so the store still holds the "3.5" written before.
        proba.Medie = 8.5;
    }
    // The bool and the enum come back as integers: "0" for false and "1" for Verde.
    const TValori asteptate{{"Activ", "0"}, {"Culoare", "1"}, {"Medie", "3.5"}, {"Numar", "42"}, {"Nume", "7"}, {"Text", "12"}};
    EXPECT_EQ(Stocate("Proba/Setari"), asteptate);
}

TEST_F(NoteSetari, AValueThatIsNoIntegerFailsTheLoad)
{
    Scrie("Proba/Setari", {{"Numar", "patru"}});
    // A qint64 property holding "patru" makes the load in the constructor throw EMerovat.
    EXPECT_THROW(TSetariProba(), EMerovat);
}

TEST_F(NoteSetari, ASettingsFileThatCannotBeWrittenIsReported)
{
    ASSERT_TRUE(QDir(dosar.path()).mkpath("Kelmar/Vardex.conf"));  // a folder where the file should be
    TInfoGlobal2005 info;
    // Loading from a path that cannot be written still gives empty values.
    EXPECT_EQ(info.NotaDiploma(), "");
    info.SetNotaDiploma("NOTA");
    // Salveaza reports the failed write by returning false.
    EXPECT_FALSE(info.Salveaza());
}

}

#include "test_Note.moc"
