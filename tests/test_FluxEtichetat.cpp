/*
 * Tests TFluxEtichetat, a binary stream in which every value is a tag byte followed by its
 * payload. Integers are written in the shortest of 1, 2 or 4 little-endian bytes. Texts are
 * written as short or long Latin-1, or as UTF-8; reading also accepts 2-byte-unit texts and the
 * other integer widths. Each read error names the source given to the reader and the byte offset
 * where reading stopped, and the helpers below build inputs and capture those messages.
 */
#include "common/EMerovat.h"
#include "printing/FluxEtichetat.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <array>
#include <gtest/gtest.h>
#include <limits>

namespace {

QByteArray Octeti(std::initializer_list<int> valori)
{
    QByteArray date;
    // Each int is cut to a char, so values 128 to 255 give the raw bytes 0x80 to 0xFF.
    for (int v : valori)
        date.append(char(v));
    return date;
}

TFluxEtichetat Citire(const QByteArray& date)
{
    // This name opens every read error message, as the tag-error test checks.
    return TFluxEtichetat(date, QStringLiteral("Fisierul de test \"t.lic\""));
}

QByteArray Scris(qint32 valoare)
{
    TFluxEtichetat flux;
    flux.ScrieIntreg(valoare);
    return flux.Date();
}

QByteArray Scris(const QString& text)
{
    TFluxEtichetat flux;
    flux.ScrieText(text);
    return flux.Date();
}

// The message of the read error the action raises, or "(nicio eroare)".
template <typename Actiune> QString Eroare(Actiune actiune)
{
    try {
        // Only EMerovat is caught; any other exception still fails the test.
        actiune();
    } catch (const EMerovat& e) {
        return e.Mesaj();
    }
    return QStringLiteral("(nicio eroare)");
}

}

TEST(FluxEtichetat, WritesEachIntegerInItsShortestForm)
{
    const struct {
        qint32 valoare;
        QByteArray octeti;
    } cazuri[] = {
        {0, Octeti({2, 0})},
        {127, Octeti({2, 0x7F})},
        {-128, Octeti({2, 0x80})},
        {128, Octeti({3, 0x80, 0})},
        {-129, Octeti({3, 0x7F, 0xFF})},
        {32767, Octeti({3, 0xFF, 0x7F})},
        {-32768, Octeti({3, 0x00, 0x80})},
        {32768, Octeti({4, 0x00, 0x80, 0, 0})},
        {std::numeric_limits<qint32>::min(), Octeti({4, 0, 0, 0, 0x80})},
    };
    for (const auto& caz : cazuri) {
        EXPECT_EQ(Scris(caz.valoare).toHex(' '), caz.octeti.toHex(' ')) << caz.valoare;
        // Reading the expected bytes back must give the value, so every form round-trips.
        EXPECT_EQ(Citire(caz.octeti).CitesteIntreg(), caz.valoare);
    }
}

TEST(FluxEtichetat, ReadsAnIntegerFromEveryIntegerTag)
{
    const struct {
        QByteArray octeti;
        qint32 valoare;
    } cazuri[] = {
        {Octeti({2, 0xFF}), -1},
        {Octeti({3, 0x05, 0x00}), 5},
        {Octeti({3, 0xFF, 0xFF}), -1},
        {Octeti({4, 0x2A, 0, 0, 0}), 42},
        {Octeti({4, 0xFE, 0xFF, 0xFF, 0xFF}), -2},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(Citire(caz.octeti).CitesteIntreg(), caz.valoare) << caz.octeti.toHex(' ').constData();
}

TEST(FluxEtichetat, WritesAsciiTextsShortOrLongAndOtherTextsInUtf8)
{
    const QString x255(255, QLatin1Char('x'));
    const QString x256(256, QLatin1Char('x'));
    const struct {
        QString text;
        QByteArray octeti;
    } cazuri[] = {
        {QString(), Octeti({6, 0})},
        {QStringLiteral("Ab1"), Octeti({6, 3, 'A', 'b', '1'})},
        {x255, Octeti({6, 0xFF}) + x255.toLatin1()},
        {x256, Octeti({12, 0x00, 0x01, 0, 0}) + x256.toLatin1()},
        {QStringLiteral("\u015f\u0163"), Octeti({20, 4, 0, 0, 0, 0xC5, 0x9F, 0xC5, 0xA3})},
        {QStringLiteral("a\u00e9"), Octeti({20, 3, 0, 0, 0, 'a', 0xC3, 0xA9})},
        // a leading U+FEFF is part of the text, not a byte-order mark
        {QStringLiteral("\ufeffa"), Octeti({20, 4, 0, 0, 0, 0xEF, 0xBB, 0xBF, 'a'})},
    };
    for (const auto& caz : cazuri) {
        EXPECT_EQ(Scris(caz.text).toHex(' '), caz.octeti.toHex(' ')) << caz.text.left(10).toStdString();
        EXPECT_EQ(Citire(caz.octeti).CitesteText(), caz.text);
    }
}

TEST(FluxEtichetat, ReadsTextsFromEveryTextTag)
{
    const struct {
        QByteArray octeti;
        QString text;
    } cazuri[] = {
        {Octeti({6, 2, 'o', 'k'}), QStringLiteral("ok")},
        {Octeti({12, 2, 0, 0, 0, 'o', 'k'}), QStringLiteral("ok")},
        {Octeti({20, 2, 0, 0, 0, 0xC5, 0xA3}), QStringLiteral("\u0163")},
        {Octeti({18, 2, 0, 0, 0, 0x5F, 0x01, 0x63, 0x01}), QStringLiteral("\u015f\u0163")},
        {Octeti({18, 0, 0, 0, 0}), QString()},
        // the old program's own code page: 0xBA is s with cedilla in Windows-1250
        {Octeti({6, 2, 0xBA, 'a'}), QStringLiteral("\u015fa")},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(Citire(caz.octeti).CitesteText(), caz.text) << caz.octeti.toHex(' ').constData();
}

TEST(FluxEtichetat, ReadsBackASequenceInOrder)
{
    TFluxEtichetat scriere;
    scriere.ScrieIntreg(-7);
    scriere.ScrieText(QStringLiteral("PrintMerovat"));
    scriere.ScrieIntreg(70000);
    scriere.ScrieText(QStringLiteral("\u0218coala \u021a"));
    scriere.ScrieText(QString());

    TFluxEtichetat citire = Citire(scriere.Date());
    EXPECT_EQ(citire.CitesteIntreg(), -7);
    EXPECT_EQ(citire.CitesteText(), QStringLiteral("PrintMerovat"));
    EXPECT_EQ(citire.CitesteIntreg(), 70000);
    EXPECT_EQ(citire.CitesteText(), QStringLiteral("\u0218coala \u021a"));
    EXPECT_EQ(citire.CitesteText(), QString());
    // A read past the last value fails like a cut stream.
    EXPECT_TRUE(Eroare([&] { citire.CitesteIntreg(); }).contains(QStringLiteral("se termina")));
}

TEST(FluxEtichetat, RefusesAnEndTooEarlyOrAnUnexpectedTagNamingTheSourceAndTheByte)
{
    const struct {
        QByteArray octeti;
        bool text;  // a text is expected, otherwise an integer
        QString eroare;
    } cazuri[] = {
        {QByteArray(), false, "se termina la octetul 0"},
        {Octeti({2}), false, "se termina la octetul 1"},
        {Octeti({3, 1}), false, "se termina la octetul 2"},
        {Octeti({4, 1, 2, 3}), false, "se termina la octetul 4"},
        {Octeti({6}), true, "se termina la octetul 1"},
        {Octeti({6, 5, 'a'}), true, "se termina la octetul 3"},
        // lengths far beyond the bytes left are refused before anything is allocated
        {Octeti({12, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}), true, "se termina la octetul 6"},
        {Octeti({20, 0xFF, 0xFF, 0xFF, 0x7F}), true, "se termina la octetul 5"},
        {Octeti({18, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}), true, "se termina la octetul 7"},
        {Octeti({18, 1, 0, 0, 0, 'a'}), true, "se termina la octetul 6"},
        {Octeti({6, 1, 'a'}), false, "la octetul 0 se astepta un numar intreg, dar eticheta este 6"},
        {Octeti({0}), false, "se astepta un numar intreg, dar eticheta este 0"},
        {Octeti({2, 1}), true, "la octetul 0 se astepta un text, dar eticheta este 2"},
        {Octeti({255, 1}), true, "se astepta un text, dar eticheta este 255"},
    };
    for (const auto& caz : cazuri) {
        TFluxEtichetat flux = Citire(caz.octeti);
        const QString mesaj = caz.text ? Eroare([&] { flux.CitesteText(); }) : Eroare([&] { flux.CitesteIntreg(); });
        EXPECT_TRUE(mesaj.startsWith(QStringLiteral("Fisierul de test \"t.lic\" este deteriorat: ")))
            << mesaj.toStdString();
        EXPECT_TRUE(mesaj.contains(caz.eroare)) << mesaj.toStdString();
    }
}

TEST(FluxEtichetat, EveryCutOfAValidStreamFailsWithAReadError)
{
    TFluxEtichetat scriere;
    scriere.ScrieIntreg(300);
    scriere.ScrieText(QString(300, QLatin1Char('a')));
    scriere.ScrieText(QStringLiteral("\u0163"));
    scriere.ScrieIntreg(-100000);
    // Every prefix of a valid stream, from empty to one byte short, must fail. The offset named
    // must equal the prefix length, so no read may succeed on partial data or look past the end.
    for (qsizetype lungime = 0; lungime < scriere.Date().size(); ++lungime) {
        TFluxEtichetat citire = Citire(scriere.Date().left(lungime));
        const QString mesaj = Eroare([&] {
            citire.CitesteIntreg();
            citire.CitesteText();
            citire.CitesteText();
            citire.CitesteIntreg();
        });
        EXPECT_TRUE(mesaj.contains(QStringLiteral("se termina la octetul %1").arg(lungime))) << mesaj.toStdString();
    }
}

TEST(FluxEtichetat, RandomBytesEndInAReadErrorNamingTheByteThatStoppedIt)
{
    const QString inceput = QStringLiteral("Fisierul de test \"t.lic\" este deteriorat: ");
    const QRegularExpression sfarsit(QStringLiteral("^se termina la octetul (\\d+), in mijlocul unei valori\\.$"));
    const QRegularExpression altaEticheta(
        QStringLiteral("^la octetul (\\d+) se astepta (un numar intreg|un text), dar eticheta este (\\d+)\\.$"));
    const QList<int> eticheteIntreg{2, 3, 4};
    const QList<int> eticheteText{6, 12, 18, 20};
    // A fixed seed makes every run draw the same inputs, so a failure can be reproduced.
    QRandomGenerator aleator(2006);
    for (int runda = 0; runda < 2000; ++runda) {
        // bounded(1, 40) gives 1 to 39 bytes, always fewer than the 40 reads below.
        QByteArray date(aleator.bounded(1, 40), Qt::Uninitialized);
        for (char& c : date)
            c = char(aleator.bounded(256));
        // the tags worth probing more often than chance
        date[0] = char(std::array{2, 3, 4, 6, 12, 18, 20}[aleator.bounded(7)]);
        // The bytes are printed with any failure in this round.
        SCOPED_TRACE(date.toHex(' ').constData());
        TFluxEtichetat flux = Citire(date);
        // Every read takes at least its tag byte, so 40 reads of fewer than 40 bytes end in an error.
        int citite = 0;
        const QString mesaj = Eroare([&] {
            for (; citite < 40; ++citite) {
                if (citite % 2)
                    flux.CitesteText();
                else
                    flux.CitesteIntreg();
            }
        });
        ASSERT_TRUE(mesaj.startsWith(inceput)) << mesaj.toStdString();
        const QString detaliu = mesaj.mid(inceput.size());
        // citite stops at the read that threw; odd counts are text reads.
        const bool text = citite % 2;
        if (const QRegularExpressionMatch m = sfarsit.match(detaliu); m.hasMatch()) {
            // Running out of data is only ever reported at the data's full length.
            EXPECT_EQ(m.captured(1).toInt(), date.size());
        } else if (const QRegularExpressionMatch e = altaEticheta.match(detaliu); e.hasMatch()) {
            const int octet = e.captured(1).toInt();
            const int eticheta = e.captured(3).toInt();
            ASSERT_LT(octet, date.size());
            EXPECT_EQ(eticheta, quint8(date[octet]));
            EXPECT_EQ(e.captured(2), text ? QStringLiteral("un text") : QStringLiteral("un numar intreg"));
            // A wrong-tag error must point inside the data, at a byte equal to the tag it names,
            // and that tag must not belong to the kind being read.
            EXPECT_FALSE((text ? eticheteText : eticheteIntreg).contains(eticheta));
        } else {
            ADD_FAILURE() << mesaj.toStdString();
        }
    }
}
