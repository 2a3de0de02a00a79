/*
 * Tests ListaVirgule's comma-list syntax: Desparte splits text into items, and Uneste joins items,
 * quoting only those that need it. Table cases fix the reading rules for blanks, control
 * characters, quotes, doubled quotes and unterminated quotes. Seeded random rounds check that
 * joining and then splitting gives back the same list, and that any text, once split, survives a
 * join and a second split. Two large inputs check that long runs of quotes or commas are read in
 * one pass.
 */
#include "printing/ListaVirgule.h"
#include "support/ImprimareQt.h"

#include <gtest/gtest.h>
#include <random>

namespace {

struct TCazDespartire {
    QString text;
    QStringList elemente;
};

// Takes an explicit length so that embedded zero characters are kept. Building from a plain char
// pointer would stop at the first zero.
QString Cu(const char* text, qsizetype lungime) { return QString::fromLatin1(text, lungime); }

TEST(ListaVirgule, SplitsLikeTheStoredSettingsAreWritten)
{
    // Blanks and control characters around an item are skipped and also end an unquoted item. An
    // unterminated quote runs to the end of the text. Inside quotes, a doubled quote stands for
    // one quote character. Text straight after a closing quote starts a new item.
    const TCazDespartire cazuri[] = {
        {"", {}},
        {"   \t", {}},
        {"a", {"a"}},
        {"a,b,c", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {",,", {"", "", ""}},
        {",a", {"", "a"}},
        {"a,", {"a", ""}},
        {"a, ", {"a"}}, // the comma is not the very last character
        {"  a ,  b  ", {"a", "b"}},
        {"a b", {"a", "b"}}, // a blank ends an unquoted item
        {"\t\na,\x01"
         "b",
            {"a", "b"}},
        {"\"a b\",c", {"a b", "c"}},
        {"\"3,5\"", {"3,5"}},
        {"\"spune \"\"da\"\"\",x", {"spune \"da\"", "x"}},
        {"\"\"", {""}},
        {"\"\",\"\"", {"", ""}},
        {"\"fara sfarsit, deloc", {"fara sfarsit, deloc"}},
        {"\"a\"b", {"a", "b"}},
        {"\"a\" , b", {"a", "b"}},
        {Cu("a\0b", 3), {Cu("a\0b", 3)}}, // code 0 is an ordinary character
        {QStringLiteral("ţară,şcoală"), {QStringLiteral("ţară"), QStringLiteral("şcoală")}},
        {"0,1,0,0,0,2,0,0,0,0,\"HP DeskJet 3630\",0",
            {"0", "1", "0", "0", "0", "2", "0", "0", "0", "0", "HP DeskJet 3630", "0"}},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(ListaVirgule::Desparte(caz.text), caz.elemente) << caz.text.toStdString();
}

TEST(ListaVirgule, QuotesOnlyTheItemsThatNeedIt)
{
    // A list holding one empty item is written as "\"\"", which keeps it apart from the empty
    // list, which is written as "".
    const TCazDespartire cazuri[] = {
        {"", {}},
        {"\"\"", {""}},
        {"a,b", {"a", "b"}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {"\"a b\"", {"a b"}},
        {"\"3,5\"", {"3,5"}},
        {"\"x\"\"y\"", {"x\"y"}},
        {"-2.5e-05,0", {"-2.5e-05", "0"}},
        {QStringLiteral("şcoală"), {QStringLiteral("şcoală")}},
        {Cu("a\0b", 3), {Cu("a\0b", 3)}},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(ListaVirgule::Uneste(caz.elemente), caz.text) << caz.text.toStdString();
    // Any code from 1 to 32 inside an item forces quotes, while code 0 does not, as the Cu case
    // above shows.
    for (char16_t cod = 1; cod <= 32; ++cod) {
        const QString element = QStringLiteral("a") + QChar(cod) + QStringLiteral("b");
        EXPECT_EQ(ListaVirgule::Uneste({element}), QLatin1Char('"') + element + QLatin1Char('"')) << int(cod);
    }
}

// Characters that the syntax treats specially, and some it does not.
const char16_t Alfabet[] = {u'a', u'7', u' ', u',', u'"', u'\t', u'\n', 1, 0, u'ş', u'.', 127};

QString TextLaIntamplare(std::mt19937& generator, int lungimeMaxima)
{
    // Lengths run from 0 to the maximum inclusive, so empty items are produced too.
    std::uniform_int_distribution<int> lungime(0, lungimeMaxima);
    std::uniform_int_distribution<int> litera(0, std::size(Alfabet) - 1);
    QString text;
    for (int n = lungime(generator); n > 0; --n)
        text += QChar(Alfabet[litera(generator)]);
    return text;
}

TEST(ListaVirgule, GivesBackAnyListItJoined)
{
    // A fixed seed makes any failing round repeat exactly.
    std::mt19937 generator(2006);
    // From 0 to 6 items, so the empty list is joined and split as well.
    std::uniform_int_distribution<int> numar(0, 6);
    for (int runda = 0; runda < 5000; ++runda) {
        QStringList elemente;
        for (int n = numar(generator); n > 0; --n)
            elemente << TextLaIntamplare(generator, 6);
        const QString scris = ListaVirgule::Uneste(elemente);
        ASSERT_EQ(ListaVirgule::Desparte(scris), elemente) << scris.toStdString();
    }
}

TEST(ListaVirgule, ReadsAnyTextInOnePassAndRewritesItToTheSameItems)
{
    std::mt19937 generator(1973);
    for (int runda = 0; runda < 2000; ++runda) {
        const QString text = TextLaIntamplare(generator, 40);
        const QStringList elemente = ListaVirgule::Desparte(text);
        // Only the items must survive the round trip, since different texts can read to the same
        // items.
        ASSERT_EQ(ListaVirgule::Desparte(ListaVirgule::Uneste(elemente)), elemente) << text.toStdString();
    }
    // Long runs of the special characters are read quickly, whatever their order.
    EXPECT_EQ(ListaVirgule::Desparte(QString(400001, u'"')), QStringList{QString(200000, u'"')});
    // 400000 commas separate 400001 empty items.
    EXPECT_EQ(ListaVirgule::Desparte(QString(400000, u',')).size(), 400001);
}

}
