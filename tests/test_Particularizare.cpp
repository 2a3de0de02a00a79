/*
 * Tests the customisation records of form areas, kept in a binary file of tagged values that
 * TListaParticularizareTextArea reads and writes. The records are reached in the process-wide list
 * through FolosesteFisierulParticularizari, ListaParticularizari and Particularizare, and edited
 * in the TEditorTextFormular dialog. Before each test the fixture points that list at a file in a
 * temporary folder, and it resets the path afterwards. Expected bytes are built by hand with the
 * helpers below and compared as hex. A record matches an area by the window's and the area's
 * object names, and TFereastraTest builds such a window with a page, one area and three fonts.
 */
#include "common/EMerovat.h"
#include "printing/EditareParticularizare.h"
#include "printing/EditorTextFormular.h"
#include "printing/FontFormular.h"
#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "printing/ListaParticularizareTextArea.h"
#include "printing/VederePagina.h"
#include "printing/VedereZona.h"
#include "support/DialogModal.h"
#include "support/MesajeTest.h"

#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// The file's values written by hand, one function per tag, so the fixtures do
// not depend on the writer under test.
QByteArray Intreg(int tag, qint32 valoare)
{
    // Tag 2 is followed by one byte, tag 3 by two and tag 4 by four, taken from the low end of the
    // little-endian value. For example, Intreg(3, -1) gives 03 FF FF.
    const int latime = tag == 2 ? 1 : tag == 3 ? 2 : 4;
    const qint32 le = qToLittleEndian(valoare);
    return QByteArray(1, char(tag)) + QByteArray(reinterpret_cast<const char*>(&le), latime);
}
QByteArray I(qint32 valoare) { return Intreg(2, valoare); }
QByteArray Lungime32(quint32 n)
{
    const quint32 le = qToLittleEndian(n);
    return QByteArray(reinterpret_cast<const char*>(&le), 4);
}
// Tag 6 has a single length byte. Tag 12 has a four-byte length.
QByteArray Text6(const QByteArray& ascii) { return QByteArray(1, 6) + char(ascii.size()) + ascii; }
QByteArray Text12(const QByteArray& ascii) { return QByteArray(1, 12) + Lungime32(ascii.size()) + ascii; }
// Tag 20 counts UTF-8 bytes, not characters, so "Ţ" adds two.
QByteArray Text20(const QString& text) { return QByteArray(1, 20) + Lungime32(text.toUtf8().size()) + text.toUtf8(); }
// Tag 18 counts UTF-16 units and writes each one low byte first.
QByteArray Text18(const QString& text)
{
    QByteArray octeti(1, 18);
    octeti += Lungime32(text.size());
    for (QChar c : text)
        octeti += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));
    return octeti;
}

// A version-2 record for the area of the certificate, every other field at its default.
QByteArray InregistrareImplicita()
{
    // The fields in order are: version 2, the window and area names, the alignment, the horizontal
    // and vertical shifts, the font name, the redefined text, then the italic and bold values and
    // the system font name. Every field after the names is zero or empty.
    return I(2) + Text6("PrintMerovat") + Text6("FormularTextArea57") + I(0) + I(0) + I(0) + Text6("") + Text6("")
        + I(0) + I(0) + Text6("");
}

QByteArray Continut(const QString& cale)
{
    QFile fisier(cale);
    // A missing file reads as "(lipseste)", which no expected byte string equals, so a missing
    // file fails the comparison.
    return fisier.open(QIODevice::ReadOnly) ? fisier.readAll() : QByteArray("(lipseste)");
}

void Scrie(const QString& cale, const QByteArray& date)
{
    QFile fisier(cale);
    // ASSERT_TRUE returns only from this helper, so the calling test goes on after a failed open.
    ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
    fisier.write(date);
}

// A window holding a page holding one text area, with three fonts of its own.
struct TFereastraTest {
    QWidget fereastra;
    // The page, the area (through the page) and the fonts all belong to fereastra, which frees
    // them.
    TFormularDePrintat* pagina = new TFormularDePrintat(&fereastra);
    TFormularTextArea* zona = new TFormularTextArea(pagina);
    // These are built through Font() during member initialisation, after fereastra, which is
    // declared first and must already exist.
    TFontFormular* fontNume = Font("FontNume", "Numele elevului");
    TFontFormular* fontNote = Font("FontNote", "");
    TFontFormular* fontMic = Font("FontMic", "Text mic");
    TVederePagina* vedere = nullptr;
    TVedereZona* vedereZona = nullptr;

    explicit TFereastraTest(const QString& numeFereastra = QStringLiteral("PrintMerovat"))
    {
        fereastra.setObjectName(numeFereastra);
        // This object name, together with the window's name, is what a record matches.
        zona->setObjectName(QStringLiteral("FormularTextArea57"));
        zona->SetFont(fontNume);
        vedere = new TVederePagina(*pagina, &fereastra);
        vedereZona = vedere->Vedere(zona);
        // A fixed box gives the click test a known spot inside the area.
        vedereZona->setGeometry(10, 10, 120, 20);
    }
    TFontFormular* Font(const char* nume, const char* descriere)
    {
        auto* font = new TFontFormular(&fereastra);
        font->setObjectName(QString::fromLatin1(nume));
        // The dialog shows this as the font's label, and a font with an empty description is shown
        // by its object name, as FontNote is.
        font->DescrierePentruEditor = QString::fromLatin1(descriere);
        return font;
    }
};

TParticularizareTextArea Inregistrare(const QString& formular, const QString& zona)
{
    TParticularizareTextArea r;
    r.NumeFormular = formular;
    r.NumeZona = zona;
    return r;
}

// Returns the EMerovat message, or a text that no expected message equals when nothing is thrown.
QString Eroare(const std::function<void()>& actiune)
{
    try {
        actiune();
    } catch (const EMerovat& e) {
        return e.Mesaj();
    }
    return QStringLiteral("(nicio eroare)");
}

class ParticularizareTest : public ::testing::Test {
protected:
    QTemporaryDir dosar;
    // This relies on dosar, declared above it, being built first.
    const QString cale = dosar.filePath(QStringLiteral("licenta.lic"));
    TMesajeTest mesaje;

    void SetUp() override { FolosesteFisierulParticularizari(cale); }
    // Resets the global list's path to an empty one, so the next test starts from its own file.
    void TearDown() override { FolosesteFisierulParticularizari(QString()); }

    // The records as a new process would find them in the file.
    std::vector<TParticularizareTextArea> DinFisier()
    {
        // A separate list read straight from the file, so it shows only what was saved.
        TListaParticularizareTextArea lista(cale);
        lista.Incarca();
        return lista.Inregistrari();
    }
};

}

TEST_F(ParticularizareTest, WithoutAFileTheFirstCustomisationWritesOneDefaultRecord)
{
    TFereastraTest f;
    // A lookup without creation returns null and writes nothing.
    EXPECT_EQ(Particularizare(*f.zona, false), nullptr);
    EXPECT_FALSE(QFile::exists(cale));

    // Creating a record writes the file at once, starting with list format 0 and a record count of
    // 1.
    const TParticularizareTextArea* r = Particularizare(*f.zona, true);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->NumeFormular, QStringLiteral("PrintMerovat"));
    EXPECT_EQ(r->NumeZona, QStringLiteral("FormularTextArea57"));
    EXPECT_EQ(Continut(cale).toHex(' '), (I(0) + I(1) + InregistrareImplicita()).toHex(' '));
    // The second lookup finds the same stored record.
    EXPECT_EQ(Particularizare(*f.zona, false), r);
    EXPECT_EQ(ListaParticularizari().Inregistrari().size(), 1u);
}

TEST_F(ParticularizareTest, SaveLoadSaveGivesTheSameBytes)
{
    TListaParticularizareTextArea lista(cale);
    TParticularizareTextArea a = Inregistrare("PrintMerovat", "FormularTextArea57");
    a.Aliniere = 3;
    a.DeplasareOrizontala = -1;
    a.DeplasareVerticala = 1;
    a.NumeFont = QStringLiteral("FontNote");
    // A text of 300 characters is longer than a one-byte length can hold.
    a.TextRedefinit = QString(300, QLatin1Char('x'));
    a.Italic = 1;
    a.Bold = 2;
    a.NumeFontSistem = QStringLiteral("Liberation Serif");
    TParticularizareTextArea b = Inregistrare("PrintAltul", "Zona \u0218\u021b");
    // 40000 needs the four-byte integer form.
    b.Aliniere = 40000;
    b.DeplasareVerticala = 1;
    b.Italic = -200; // the two-byte form of an integer
    b.TextRedefinit = QStringLiteral("Liceul \u015ei \u0162ara");
    // The empty record checks that empty names survive too.
    lista.Inregistrari() = {a, b, Inregistrare("", "")};
    lista.Salveaza();

    const std::vector<TParticularizareTextArea> citite = DinFisier();
    ASSERT_EQ(citite.size(), 3u);
    for (size_t i = 0; i < citite.size(); ++i) {
        const TParticularizareTextArea& scrisa = lista.Inregistrari()[i];
        const TParticularizareTextArea& citita = citite[i];
        EXPECT_EQ(citita.NumeFormular, scrisa.NumeFormular);
        EXPECT_EQ(citita.NumeZona, scrisa.NumeZona);
        EXPECT_EQ(citita.Aliniere, scrisa.Aliniere);
        EXPECT_EQ(citita.DeplasareOrizontala, scrisa.DeplasareOrizontala);
        EXPECT_EQ(citita.DeplasareVerticala, scrisa.DeplasareVerticala);
        EXPECT_EQ(citita.NumeFont, scrisa.NumeFont);
        EXPECT_EQ(citita.TextRedefinit, scrisa.TextRedefinit);
        EXPECT_EQ(citita.Italic, scrisa.Italic);
        EXPECT_EQ(citita.Bold, scrisa.Bold);
        EXPECT_EQ(citita.NumeFontSistem, scrisa.NumeFontSistem);
    }

    // Writing the records read back to a second file must give the first file byte for byte, so
    // the writer chooses the same tags and widths again.
    const QString altaCale = dosar.filePath(QStringLiteral("copie.lic"));
    TListaParticularizareTextArea copie(altaCale);
    copie.Inregistrari() = citite;
    copie.Salveaza();
    EXPECT_EQ(Continut(altaCale).toHex(' '), Continut(cale).toHex(' '));
}

TEST_F(ParticularizareTest, ReadsOlderRecordVersionsAndEveryTagWithTheirDefaults)
{
    // A version-0 record has a tag-12 form name, a two-byte alignment, a four-byte shift and no
    // fields after the font name.
    const QByteArray versiune0 = I(0) + Text12("PrintMerovat") + Text6("Zona0") + Intreg(3, 2) + Intreg(4, -1)
        + Intreg(2, 1) + Text6("FontNote");
    // Version 1 adds the redefined text and may store names as UTF-16 (tag 18) or UTF-8 (tag 20).
    const QByteArray versiune1 = Intreg(4, 1) + Text18(QStringLiteral("PrintMerovat")) + Text20(QStringLiteral("Zon\u0103"))
        + Intreg(4, 3) + I(0) + Intreg(3, -1) + Text6("") + Text20(QStringLiteral("\u0162\u0103ri"));
    // The header also uses the two- and four-byte forms: format 0 and a count of 2.
    Scrie(cale, Intreg(3, 0) + Intreg(4, 2) + versiune0 + versiune1);

    const std::vector<TParticularizareTextArea> r = DinFisier();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].NumeFormular, QStringLiteral("PrintMerovat"));
    EXPECT_EQ(r[0].NumeZona, QStringLiteral("Zona0"));
    EXPECT_EQ(r[0].Aliniere, 2);
    EXPECT_EQ(r[0].DeplasareOrizontala, -1);
    EXPECT_EQ(r[0].DeplasareVerticala, 1);
    EXPECT_EQ(r[0].NumeFont, QStringLiteral("FontNote"));
    EXPECT_EQ(r[0].TextRedefinit, QString());
    EXPECT_EQ(r[1].NumeFormular, QStringLiteral("PrintMerovat"));
    EXPECT_EQ(r[1].NumeZona, QStringLiteral("Zon\u0103"));
    EXPECT_EQ(r[1].Aliniere, 3);
    EXPECT_EQ(r[1].DeplasareVerticala, -1);
    EXPECT_EQ(r[1].TextRedefinit, QStringLiteral("\u0162\u0103ri"));
    // Fields that the older versions lack read as 0 or empty.
    for (const TParticularizareTextArea& veche : r) {
        EXPECT_EQ(veche.Italic, 0);
        EXPECT_EQ(veche.Bold, 0);
        EXPECT_EQ(veche.NumeFontSistem, QString());
    }
}

TEST_F(ParticularizareTest, RefusesABadFileWholeWithTheFittingError)
{
    const QByteArray bun = I(0) + I(1) + InregistrareImplicita();
    // Every message for a damaged file starts with this text and the file's path.
    const QString deteriorat = QStringLiteral("Fisierul de particularizari \"%1\" este deteriorat: ").arg(cale);
    const struct {
        const char* caz;
        QByteArray octeti;
        QString eroare;  // the whole message, or its start when it ends in ": "
    } cazuri[] = {
        {"list format 1", I(1) + I(0), "Invalid format"},
        {"list format 256", Intreg(3, 256) + I(0), "Invalid format"},
        {"record version 3", I(0) + I(2) + InregistrareImplicita() + I(3) + InregistrareImplicita().mid(2),
         "Invalid format"},
        {"record version -1", I(0) + I(1) + I(-1) + InregistrareImplicita().mid(2), "Invalid format"},
        {"empty file", QByteArray(), deteriorat},
        {"cut inside a record", bun.left(bun.size() - 3), deteriorat},
        {"a negative count of records", I(0) + I(-1) + InregistrareImplicita(), deteriorat},
        {"more records counted than held", I(0) + Intreg(4, 2000000000) + InregistrareImplicita(), deteriorat},
        {"a text where the alignment belongs",
         I(0) + I(1) + I(2) + Text6("PrintMerovat") + Text6("Zona") + Text6("3"), deteriorat},
        {"an unknown tag", I(0) + I(1) + I(2) + QByteArray(1, 9), deteriorat},
        {"a shift of a whole millimetre",
         I(0) + I(1) + I(2) + Text6("PrintMerovat") + Text6("Zona") + I(0) + I(2) + I(0) + Text6("") + Text6("")
             + I(0) + I(0) + Text6(""),
         deteriorat + "campul \"Zona\" are deplasarea orizontala 2; poate fi doar -1, 0 sau 1 (jumatati de milimetru)."},
        {"a shift off the sheet",
         I(0) + I(1) + I(2) + Text6("PrintMerovat") + Text6("Zona") + I(0) + I(0) + Intreg(4, -99999999)
             + Text6("") + Text6("") + I(0) + I(0) + Text6(""),
         deteriorat
             + "campul \"Zona\" are deplasarea verticala -99999999; poate fi doar -1, 0 sau 1 (jumatati de milimetru)."},
    };
    for (const auto& caz : cazuri) {
        Scrie(cale, caz.octeti);
        TListaParticularizareTextArea lista(cale);
        // A record put in before loading must still be the only one after the failure, so a bad
        // file leaves the list as it was.
        lista.Inregistrari().push_back(Inregistrare("inainte", "de citire"));
        const QString mesaj = Eroare([&] { lista.Incarca(); });
        if (caz.eroare.endsWith(QStringLiteral(": ")))
            EXPECT_TRUE(mesaj.startsWith(caz.eroare)) << caz.caz << ": " << mesaj.toStdString();
        else
            EXPECT_EQ(mesaj, caz.eroare) << caz.caz;
        ASSERT_EQ(lista.Inregistrari().size(), 1u) << caz.caz;
        EXPECT_EQ(lista.Inregistrari()[0].NumeFormular, QStringLiteral("inainte")) << caz.caz;
    }
}

TEST_F(ParticularizareTest, AnUnreadableFileIsKeptAsideUntouchedAndReportedOnce)
{
    // The file stops inside the form name.
    const QByteArray stricat = I(0) + I(1) + I(2) + Text6("PrintMer");
    Scrie(cale, stricat);
    // An older file that was set aside already holds the plain name, so the new copy must take the
    // suffix 1.
    Scrie(cale + QStringLiteral(".necitit"), "un fisier pus deoparte mai demult");
    TFereastraTest f;

    EXPECT_EQ(Particularizare(*f.zona, false), nullptr);
    EXPECT_EQ(Particularizare(*f.zona, false), nullptr);
    // Two failed lookups and one creation still show a single message.
    ASSERT_NE(Particularizare(*f.zona, true), nullptr);
    // Runs pending events, so a message shown through the event loop is counted.
    QCoreApplication::processEvents();

    EXPECT_EQ(Continut(cale + QStringLiteral(".necitit1")), stricat);
    EXPECT_EQ(Continut(cale + QStringLiteral(".necitit")), QByteArray("un fisier pus deoparte mai demult"));
    EXPECT_EQ(Continut(cale), I(0) + I(1) + InregistrareImplicita());
    ASSERT_EQ(mesaje.aratate.size(), 1);
    EXPECT_TRUE(mesaje.aratate[0].contains(QStringLiteral("este deteriorat"))) << mesaje.aratate[0].toStdString();
    EXPECT_TRUE(mesaje.aratate[0].contains(cale + QStringLiteral(".necitit1"))) << mesaje.aratate[0].toStdString();
}

TEST_F(ParticularizareTest, ATextWithCommaBelowLettersIsWrittenInUtf8AndReadBack)
{
    TFereastraTest f;
    const QString text = QStringLiteral("\u015ecoala \u0163\u0103rii \u0219i \u021b");
    Particularizare(*f.zona, true)->TextRedefinit = text;
    ListaParticularizari().Salveaza();

    // Text with Ș and ț is stored under tag 20.
    EXPECT_TRUE(Continut(cale).contains(Text20(text)));
    // Pointing the list at the same file again makes the next lookup read it from disk.
    FolosesteFisierulParticularizari(cale);
    EXPECT_EQ(Particularizare(*f.zona, false)->TextRedefinit, text);
}

TEST_F(ParticularizareTest, SameAreaNameInWindowsOfOtherNamesKeepsSeparateRecords)
{
    TFereastraTest certificat;
    TFereastraTest altul(QStringLiteral("PrintAltul"));
    // Window names are compared with case, so "printmerovat" finds no record.
    TFereastraTest litereMici(QStringLiteral("printmerovat"));
    Particularizare(*certificat.zona, true)->TextRedefinit = QStringLiteral("A");
    Particularizare(*altul.zona, true)->TextRedefinit = QStringLiteral("B");
    ListaParticularizari().Salveaza();

    FolosesteFisierulParticularizari(cale);
    EXPECT_EQ(Particularizare(*certificat.zona, false)->TextRedefinit, QStringLiteral("A"));
    EXPECT_EQ(Particularizare(*altul.zona, false)->TextRedefinit, QStringLiteral("B"));
    EXPECT_EQ(Particularizare(*litereMici.zona, false), nullptr);
    EXPECT_EQ(DinFisier().size(), 2u);
}

TEST_F(ParticularizareTest, TheLastMatchingRecordCountsAndItsFontIsFoundAgainInTheWindow)
{
    TFereastraTest f;
    (new QObject(&f.fereastra))->setObjectName(QStringLiteral("NuEsteFont"));
    const struct {
        QString numeFont;
        TFontFormular* font;
    } cazuri[] = {
        {"FontNote", f.fontNote},
        {"", nullptr},
        {"FontCareNuExista", nullptr},
        {"NuEsteFont", nullptr},
        {"fontnote", nullptr},
    };
    for (const auto& caz : cazuri) {
        std::vector<TParticularizareTextArea>& lista = ListaParticularizari().Inregistrari();
        TParticularizareTextArea prima = Inregistrare("PrintMerovat", "FormularTextArea57");
        prima.NumeFont = QStringLiteral("FontMic");
        TParticularizareTextArea ultima = prima;
        ultima.NumeFont = caz.numeFont;
        // The two records for the area differ only in their font. The lookup must return the last
        // one and find its NumeFont among the window's fonts by exact object name, ignoring
        // objects that are not TFontFormular.
        lista = {prima, Inregistrare("PrintMerovat", "AltaZona"), ultima};

        TParticularizareTextArea* r = Particularizare(*f.zona, false);
        EXPECT_EQ(r, &lista[2]);
        EXPECT_EQ(r->Font.data(), caz.font) << caz.numeFont.toStdString();
    }
}

TEST_F(ParticularizareTest, AFileThatCannotBeWrittenRaisesItsErrorAndKeepsTheRecord)
{
    const QString lipsa = dosar.filePath(QStringLiteral("lipsa/licenta.lic"));
    // The folder "lipsa" does not exist, so the write fails.
    FolosesteFisierulParticularizari(lipsa);
    TFereastraTest f;
    const QString mesaj = Eroare([&] { Particularizare(*f.zona, true); });
    EXPECT_TRUE(mesaj.startsWith(QStringLiteral("Fisierul de particularizari \"%1\" nu poate fi scris: ").arg(lipsa)))
        << mesaj.toStdString();
    // The record stays in the list even though saving it threw.
    EXPECT_NE(Particularizare(*f.zona, false), nullptr);
}

TEST_F(ParticularizareTest, TheDialogShowsARecordAndStoresTheChoicesBack)
{
    TFereastraTest f;
    const QList<TFontFormular*> fonturi{f.fontNume, f.fontNote, f.fontMic};
    // Alignment values 0 to 3 check the button of the same index. Shifts -1, 0 and 1 check buttons
    // 1, 0 and 2.
    const struct {
        int aliniere, orizontal, vertical;
        int aliniereAratata, orizontalAratat, verticalAratat;  // index of the checked button
        int aliniereStocata, orizontalStocat, verticalStocat;
    } cazuri[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, -1, -1, 1, 1, 1, 1, -1, -1},
        {2, 1, 1, 2, 2, 2, 2, 1, 1},
        {3, 0, -1, 3, 0, 1, 3, 0, -1},
        {7, 5, -9, 0, 0, 0, 0, 0, 0},  // values of a damaged file show and store "Implicit"
    };
    for (const auto& caz : cazuri) {
        TParticularizareTextArea r = Inregistrare("PrintMerovat", "FormularTextArea57");
        r.Aliniere = caz.aliniere;
        r.DeplasareOrizontala = caz.orizontal;
        r.DeplasareVerticala = caz.vertical;
        TEditorTextFormular dialog;
        // The window's fonts are offered with FontNote chosen, so Preia stores it both by pointer
        // and by name.
        dialog.Arata(r, {}, fonturi, f.fontNote);
        EXPECT_TRUE(dialog.aliniere[caz.aliniereAratata]->isChecked()) << caz.aliniere;
        EXPECT_TRUE(dialog.deplasareOrizontala[caz.orizontalAratat]->isChecked()) << caz.orizontal;
        EXPECT_TRUE(dialog.deplasareVerticala[caz.verticalAratat]->isChecked()) << caz.vertical;
        dialog.Preia(r);
        EXPECT_EQ(r.Aliniere, caz.aliniereStocata);
        EXPECT_EQ(r.DeplasareOrizontala, caz.orizontalStocat);
        EXPECT_EQ(r.DeplasareVerticala, caz.verticalStocat);
        EXPECT_EQ(r.Font.data(), f.fontNote);
        EXPECT_EQ(r.NumeFont, QStringLiteral("FontNote"));
    }
}

TEST_F(ParticularizareTest, TheDialogNamesTypefacesAndFontsAsTheyAre)
{
    TFereastraTest f;
    // Any installed family serves as a typeface the dialog can show.
    const QString familie = QFontDatabase::families().value(0);
    ASSERT_FALSE(familie.isEmpty());
    // A name that is not installed shows and stores as empty. Italic 3 and bold -1 lie outside the
    // choices and store 0.
    const struct {
        QString numeFontSistem;
        int italic, bold;
        bool specificat;
        QString aratat;        // the typeface shown
        QString stocat;        // NumeFontSistem after "Ok"
        int italicStocat, boldStocat;
    } cazuri[] = {
        {"", 0, 0, false, "", "", 0, 0},
        {familie, 1, 2, true, familie, familie, 1, 2},
        {"Un Font Care Nu E Instalat", 2, 1, true, "", "", 2, 1},
        {familie, 3, -1, true, familie, familie, 0, 0},
    };
    for (const auto& caz : cazuri) {
        TParticularizareTextArea r = Inregistrare("PrintMerovat", "FormularTextArea57");
        r.NumeFontSistem = caz.numeFontSistem;
        r.Italic = caz.italic;
        r.Bold = caz.bold;
        TEditorTextFormular dialog;
        dialog.Arata(r, {}, {}, nullptr);
        EXPECT_EQ(dialog.fontSpecificat->isChecked(), caz.specificat);
        EXPECT_EQ(dialog.fontImplicit->isChecked(), !caz.specificat);
        EXPECT_EQ(dialog.fontSistem->currentText(), caz.aratat);
        dialog.Preia(r);
        EXPECT_EQ(r.NumeFontSistem, caz.stocat) << caz.numeFontSistem.toStdString();
        EXPECT_EQ(r.Italic, caz.italicStocat);
        EXPECT_EQ(r.Bold, caz.boldStocat);
        // a window without fonts leaves none selected: the area keeps its own
        EXPECT_EQ(dialog.fonturi->currentIndex(), -1);
        EXPECT_EQ(r.NumeFont, QString());
        EXPECT_EQ(r.Font.data(), nullptr);
    }
    TEditorTextFormular dialog;
    // The typeface list holds every installed family. Italic offers three choices, and bold's
    // third entry, "non-Bold", matches the value 2.
    EXPECT_EQ(dialog.fontSistem->count(), QFontDatabase::families().size());
    EXPECT_EQ(dialog.italic->count(), 3);
    EXPECT_EQ(dialog.bold->itemText(2), QStringLiteral("non-Bold"));
}

TEST_F(ParticularizareTest, AClickOnTheAreaOpensTheDialogFilledFromItsRecordAndOkStoresTheChoices)
{
    TFereastraTest f;
    f.zona->SursaText = QStringList{QStringLiteral("Numele elevului"), QStringLiteral("din tabelul ELEVI")};
    TParticularizareTextArea r = Inregistrare("PrintMerovat", "FormularTextArea57");
    r.NumeFont = QStringLiteral("FontMic");
    r.TextRedefinit = QStringLiteral("vechi");
    r.Italic = 1;
    r.Aliniere = 2;
    r.DeplasareVerticala = 1;
    ListaParticularizari().Inregistrari() = {r};
    // The area is marked hot, and opening the dialog must clear the mark.
    f.vedereZona->SetHot(true);

    // The press and the release both fall at 5,5, inside the area's 120 by 20 box.
    QMouseEvent apasare(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent eliberare(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, {});
    const auto clic = [&] {
        QCoreApplication::sendEvent(f.vedereZona, &apasare);
        QCoreApplication::sendEvent(f.vedereZona, &eliberare);
    };
    // RaspundeLaDialog runs the click and answers the modal dialog that the click opens.
    RaspundeLaDialog(clic, [&](QDialog* d) {
        auto* dialog = static_cast<TEditorTextFormular*>(d);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Informatii camp"));
        EXPECT_EQ(dialog->size(), QSize(597, 375));
        EXPECT_FALSE(f.vedereZona->Hot());
        EXPECT_EQ(dialog->sursa->toPlainText(), QStringLiteral("Numele elevului\ndin tabelul ELEVI"));
        const QStringList etichete{dialog->fonturi->itemText(0), dialog->fonturi->itemText(1), dialog->fonturi->itemText(2)};
        EXPECT_EQ(etichete, (QStringList{"Numele elevului", "FontNote", "Text mic"}));
        // Index 2 is FontMic, taken from the record's NumeFont.
        EXPECT_EQ(dialog->fonturi->currentIndex(), 2);
        EXPECT_EQ(dialog->italic->currentIndex(), 1);
        EXPECT_EQ(dialog->textRedefinit->text(), QStringLiteral("vechi"));
        // Aliniere 2 and DeplasareVerticala 1 both check button 2.
        EXPECT_TRUE(dialog->aliniere[2]->isChecked());
        EXPECT_TRUE(dialog->deplasareVerticala[2]->isChecked());

        dialog->fonturi->setCurrentIndex(1);
        dialog->bold->setCurrentIndex(1);
        dialog->textRedefinit->setText(QStringLiteral("\u0218coala nou\u0103"));
        dialog->aliniere[3]->setChecked(true);
        dialog->deplasareOrizontala[1]->setChecked(true);
        dialog->ok->click();
    });

    EXPECT_TRUE(mesaje.aratate.isEmpty()) << mesaje.aratate.join('|').toStdString();
    const TParticularizareTextArea* dupa = Particularizare(*f.zona, false);
    EXPECT_EQ(dupa->Font.data(), f.fontNote);
    const std::vector<TParticularizareTextArea> salvate = DinFisier();
    ASSERT_EQ(salvate.size(), 1u);
    EXPECT_EQ(salvate[0].NumeFont, QStringLiteral("FontNote"));
    // Italic stays at the record's 1, since only bold was changed.
    EXPECT_EQ(salvate[0].Bold, 1);
    EXPECT_EQ(salvate[0].Italic, 1);
    EXPECT_EQ(salvate[0].TextRedefinit, QStringLiteral("\u0218coala nou\u0103"));
    EXPECT_EQ(salvate[0].Aliniere, 3);
    EXPECT_EQ(salvate[0].DeplasareOrizontala, -1);
    EXPECT_EQ(salvate[0].DeplasareVerticala, 1);
}

TEST_F(ParticularizareTest, RenuntLeavesTheNewRecordSavedWithItsDefaults)
{
    TFereastraTest f;
    RaspundeLaDialog([&] { EditeazaParticularizare(*f.zona); }, [](QDialog* d) {
        auto* dialog = static_cast<TEditorTextFormular*>(d);
        EXPECT_EQ(dialog->fonturi->currentIndex(), 0);  // the area's own font
        dialog->textRedefinit->setText(QStringLiteral("nu se pastreaza"));
        dialog->renunt->click();
    });

    // The record made when the dialog opened was saved with its defaults, and Renunt throws away
    // the typed text.
    EXPECT_EQ(Continut(cale).toHex(' '), (I(0) + I(1) + InregistrareImplicita()).toHex(' '));
    EXPECT_EQ(Particularizare(*f.zona, false)->TextRedefinit, QString());
}
