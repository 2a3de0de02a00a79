/*
 * Tests FormateazaNota, which writes a grade into an upper and a lower text area of a printed
 * form. The layout depends on the mode and letter-case settings read from QSettings. The fixture
 * builds a 100 x 50 page with two 30 x 3 areas at tops 10 and 14. SetUp clears the settings group,
 * so no mode from an earlier run or test carries over, and the static Mod helpers write or read
 * the mode.
 */
#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "support/ImprimareQt.h"
#include "valuerules/FormatareNota.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

class FormatareNotaTest : public ::testing::Test {
protected:
    TFormularDePrintat pagina;
    // Members initialise in order, so pagina exists before Zona parents each area to it.
    TFormularTextArea* sus = Zona(10);
    TFormularTextArea* jos = Zona(14);

    void SetUp() override
    {
        pagina.SetLatime(100);
        pagina.SetInaltime(50);
        QSettings setari(QSettings::NativeFormat, QSettings::UserScope, "Kelmar", "Vardex");
        // Removing the whole group means each test starts from the function's defaults.
        setari.remove("2006/Global");
    }
    TFormularTextArea* Zona(double top)
    {
        auto* zona = new TFormularTextArea(&pagina);
        zona->Set_Top(top);
        zona->Set_Left(5);
        zona->Set_Width(30);
        zona->Set_Height(3);
        zona->AsazaDinMilimetri();
        return zona;
    }
    static void Mod(const char* mod, const char* mari = "1")
    {
        QSettings setari(QSettings::NativeFormat, QSettings::UserScope, "Kelmar", "Vardex");
        setari.setValue("2006/Global/NotaDiploma", mod);
        setari.setValue("2006/Global/ScriuCuLitereMari", mari);
    }
    static QString Mod()
    {
        QSettings setari(QSettings::NativeFormat, QSettings::UserScope, "Kelmar", "Vardex");
        return setari.value("2006/Global/NotaDiploma").toString();
    }
};

}

TEST_F(FormatareNotaTest, EachModeWritesItsTextsInTheChosenCase)
{
    const struct {
        const char* mod;
        const char* mari;
        std::optional<qint64> valoare;
        const char* textSus;
        const char* textJos;  // nullptr: the lower area is hidden
    } cazuri[] = {
        {"NOTA", "1", 9630000, "9,63", nullptr},
        {"NOTA(PROCENT)", "1", 9630000, "9,63 (NOUĂ, 63%)", nullptr},
        {"NOTA/PROCENT", "1", 9630000, "9,63", "(NOUĂ, 63%)"},
        {"NOTA/LITERE", "1", 9630000, "9,63", "(NOUĂ, ŞAIZECIŞITREI)"},
        {"NOTA/LITERE", "0", 9630000, "9,63", "(nouă, şaizecişitrei)"},
        {"NOTA/LITERE", "", 10000000, "10,00", "(zece)"},
        {"NOTA/LITERE", "1", std::nullopt, "----", " "},
        {"NOTA", "1", std::nullopt, "----", nullptr},
        {"nota/litere", "1", 9630000, "9,63", nullptr},  // keys compare exactly: this reads as "NOTA"
        {"NOTA", "1", 9635000, "9,63", nullptr},          // digits cut, never rounded
    };
    // Mod is rewritten in each case, so cases sharing the same page and areas do not depend on
    // earlier ones.
    for (const auto& caz : cazuri) {
        Mod(caz.mod, caz.mari);
        FormateazaNota(sus, jos, caz.valoare, 0);
        EXPECT_EQ(sus->Text(), QString::fromUtf8(caz.textSus)) << caz.mod << " " << caz.mari;
        EXPECT_EQ(jos->Vizibila(), caz.textJos != nullptr) << caz.mod;
        if (caz.textJos) {
            EXPECT_EQ(jos->Text(), QString::fromUtf8(caz.textJos)) << caz.mod;
        }
    }
}

TEST_F(FormatareNotaTest, OneLineModesMoveTheUpperAreaBetweenBothInitialTops)
{
    Mod("NOTA");
    FormateazaNota(sus, jos, 8000000, 0);
    // With the lower area hidden, the upper one moves to 12, midway between the two starting tops.
    EXPECT_DOUBLE_EQ(sus->_Top(), 12);
    EXPECT_FALSE(jos->Vizibila());
    FormateazaNota(sus, jos, 8000000, 0);
    EXPECT_DOUBLE_EQ(sus->_Top(), 12);  // placed again from the initial geometry, not from where it went
    Mod("NOTA/PROCENT");
    FormateazaNota(sus, jos, 8000000, 0);
    EXPECT_DOUBLE_EQ(sus->_Top(), 10);
    EXPECT_TRUE(jos->Vizibila());
    EXPECT_EQ(jos->Text(), "(OPT)");
    // Moving back also moves the pixel box, 10 mm converted at the page's dpi.
    EXPECT_EQ(sus->CutiePixeli().y(), static_cast<int>(10 * pagina.Dpi() / 25.4));
}

TEST_F(FormatareNotaTest, ASingleAreaNeverShowsWordsAndTheDefaultsAreWrittenBack)
{
    Mod("NOTA/LITERE");
    // With no upper area, the words mode falls back to grade and percent on one line in the lower
    // area, which keeps its top.
    FormateazaNota(nullptr, jos, 5050000, 0);
    EXPECT_EQ(jos->Text(), "5,05 (CINCI, 05%)");
    EXPECT_DOUBLE_EQ(jos->_Top(), 14);
    // The mode as read is written back unchanged, with the other settings alongside.
    EXPECT_EQ(Mod(), "NOTA/LITERE");
    QSettings setari(QSettings::NativeFormat, QSettings::UserScope, "Kelmar", "Vardex");
    EXPECT_TRUE(setari.contains("2006/Global/MedieCotor"));  // every setting is written back
}
