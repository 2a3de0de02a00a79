// Inputs the fuzz targets found, kept under fuzz/<target>/regresii/, and the rules
// that now refuse them. Every kept input also goes through its target's own
// property checks in the tests RegresiiFuzz.<target> (fuzz/CMakeLists.txt).
#include "common/EMerovat.h"
#include "import/CititorRegistru.h"
#include "import/CititorXls.h"
#include "import/FisierCompus.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QDir Regresii(const QString& tinta)
{
    return QDir(QStringLiteral(MEROVAT_DOSAR_FUZZ "/") + tinta + QStringLiteral("/regresii"));
}

// A BIFF record: type, 16-bit length, the bytes.
QByteArray Inregistrare(quint16 tip, const QByteArray& date)
{
    QByteArray r(4, '\0');
    qToLittleEndian<quint16>(tip, r.data());
    qToLittleEndian<quint16>(quint16(date.size()), r.data() + 2);
    return r + date;
}

QByteArray U16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray U32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

const QByteArray Bof8 = Inregistrare(0x0809, U16(0x0600) + U16(0x0005) + QByteArray(12, '\0'));

// A BIFF8 string without length: flags (compressed) and the characters.
QByteArray Caractere(const QByteArray& text) { return QByteArray(1, '\0') + text; }

const QByteArray BofFoaie = Inregistrare(0x0809, U16(0x0600) + U16(0x0010) + QByteArray(12, '\0'));
const QByteArray Eof = Inregistrare(0x000A, {});

// A workbook stream of the records `globale` and one worksheet, "Elevi", of the records `foaie`.
QByteArray Flux(const QByteArray& globale, const QByteArray& foaie)
{
    const QByteArray inainte = Bof8 + globale;
    const qsizetype lungimeFoaie = 4 + 8 + 5;
    const QByteArray descriere = Inregistrare(0x0085, U32(quint32(inainte.size() + lungimeFoaie + Eof.size())) + U16(0)
                                                          + QByteArray(1, 5) + Caractere("Elevi"));
    return inainte + descriere + Eof + BofFoaie + foaie + Eof;
}

// Whether the reader refuses the stream for a text passing its record's end;
// any other refusal is a failure of its own.
bool Depasit(const QByteArray& globale, const QByteArray& foaie = {})
{
    try {
        TCititorXls registru(Flux(globale, foaie), QStringLiteral("flux.xls"));
        for (int i = 0; i < registru.NumeFoi().size(); ++i)
            registru.AlegeFoaia(i);
    } catch (const EMerovat& e) {
        EXPECT_TRUE(e.Mesaj().contains(QStringLiteral("un text trece de capatul inregistrarii sale"))) << e.Mesaj().toStdString();
        return true;
    }
    return false;
}

}

TEST(RegresiiFuzz, AWorkbookThatCannotBeOpenedIsRefused)
{
    EXPECT_THROW(DeschideRegistru(Regresii(QStringLiteral("cititor_xls"))
                                      .filePath(QStringLiteral("freexl_scurgere_la_deschidere_esuata.xls"))),
                 EMerovat);
}

TEST(RegresiiFuzz, AFormatLongerThanItsRecordIsRefused)
{
    for (const QString& nume : {QStringLiteral("format_mai_lung_decat_inregistrarea.xls"),
                                QStringLiteral("format_mai_lung_decat_inregistrarea_2.xls")}) {
        try {
            DeschideRegistru(Regresii(QStringLiteral("cititor_xls")).filePath(nume));
            ADD_FAILURE() << nume.toStdString();
        } catch (const EMerovat& e) {
            EXPECT_TRUE(e.Mesaj().contains(QStringLiteral("un text trece de capatul inregistrarii sale")))
                << e.Mesaj().toStdString();
        }
    }
}

TEST(RegresiiFuzz, ADirectoryNameLongerThanItsFieldIsRefused)
{
    for (const QString& nume : {QStringLiteral("nume_director_mai_lung_decat_campul.xls"),
                                QStringLiteral("nume_director_mai_lung_decat_campul_2.xls")}) {
        QFile fisier(Regresii(QStringLiteral("cititor_xls")).filePath(nume));
        ASSERT_TRUE(fisier.open(QIODevice::ReadOnly)) << nume.toStdString();
        EXPECT_THROW(TFisierCompus(fisier.readAll(), nume), EMerovat) << nume.toStdString();
    }
}

TEST(RegresiiFuzz, TextsThatFitTheirRecordsPass)
{
    const QByteArray format = Inregistrare(0x041E, U16(164) + U16(10) + Caractere("dd.mm.yyyy"));
    const QByteArray eticheta = Inregistrare(0x0204, U16(1) + U16(0) + U16(15) + U16(3) + Caractere("Ana"));
    const QByteArray foaie = Inregistrare(0x0085, U32(0) + U16(0) + QByteArray(1, 5) + Caractere("Elevi"));
    // Two strings, the second cut after "Pop" and finished in a CONTINUE record.
    const QByteArray sst = Inregistrare(0x00FC, U32(2) + U32(2) + U16(3) + Caractere("Ana") + U16(7) + Caractere("Pop"));
    const QByteArray continuare = Inregistrare(0x003C, Caractere("escu"));
    EXPECT_FALSE(Depasit(format + foaie + sst + continuare, eticheta));
    TCititorXls registru(Flux(format + sst + continuare, eticheta), QStringLiteral("flux.xls"));
    registru.AlegeFoaia(0);
    EXPECT_EQ(registru.Text(1, 0), QStringLiteral("Ana"));
}

TEST(RegresiiFuzz, TextsClaimingMoreThanTheirRecordAreFound)
{
    // 64008 UTF-16 characters announced in a 13-byte format record, as the fuzzer found.
    EXPECT_TRUE(Depasit(Inregistrare(0x041E, U16(166) + U16(64008) + QByteArray(1, '\xFF') + "gh:mm:ss")));
    EXPECT_TRUE(Depasit({}, Inregistrare(0x0204, U16(1) + U16(0) + U16(15) + U16(300) + Caractere("Ana"))));
    EXPECT_TRUE(Depasit(Inregistrare(0x0085, U32(0) + U16(0) + QByteArray(1, 40) + Caractere("Elevi"))));
    // A string cut twice whose pieces together are still too short.
    const QByteArray sst = Inregistrare(0x00FC, U32(1) + U32(1) + U16(9) + Caractere("Pop"));
    EXPECT_TRUE(Depasit(sst + Inregistrare(0x003C, Caractere("es")) + Inregistrare(0x003C, Caractere("cu"))));
    // A string header running past the record's end.
    EXPECT_TRUE(Depasit(Inregistrare(0x00FC, U32(1) + U32(1) + U16(3))));
}
