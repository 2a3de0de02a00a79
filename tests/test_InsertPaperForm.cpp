/*
 * Tests of the dialog that asks for paper to be put back in for a given page. Each test runs the
 * dialog modally through RaspundeLaDialog and works its controls from the callback while the
 * dialog is on screen. It then checks what Executa returned and what it wrote back into the
 * margins, the turn flag and the TSetariTiparire. The helper below reads the title and the picture
 * before the test's action changes anything. It reads the margins only after the dialog has
 * closed.
 */
#include "common/EMerovat.h"
#include "printing/AllStuffReg.h"
#include "printing/InsertPaperForm.h"
#include "support/DialogModal.h"
#include "support/ImprimareQt.h"
#include "support/MesajeTest.h"
#include "support/SetariIzolate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// What one run of the dialog yields. `rezultat`, `stanga`, `sus` and `roteste` are read after
// Executa has returned. `titlu` and `imagine` are read while the dialog is showing, before the
// test's action runs.
struct TRezultat {
    int rezultat;
    double stanga;
    double sus;
    bool roteste;
    QString titlu;
    int imagine;
};

// `stanga` and `sus` are taken by value, but the lambda passes them by reference into
// dialog.Executa. The values the dialog writes back therefore land in these locals, and they are
// copied into the result once the dialog has closed.
TRezultat Executa(TInsertPaperForm& dialog, int pagina, TSetariTiparire& setari, double stanga, double sus,
                  const std::function<void(TInsertPaperForm&)>& actiune)
{
    // Value-initialised, so `roteste` starts false before Executa sets it.
    TRezultat r{};
    r.rezultat = RaspundeLaDialog([&] { return dialog.Executa(pagina, stanga, sus, r.roteste, setari); },
                                  [&](QDialog*) {
                                      r.titlu = dialog.windowTitle();
                                      // The picture index follows the check state of Oglinda at
                                      // the moment the dialog appears. So the recorded picture
                                      // matches the turn the dialog proposes for the page.
                                      r.imagine = dialog.Oglinda->isChecked() ? dialog.ImagineCuBifa
                                                                              : dialog.ImagineFaraBifa;
                                      actiune(dialog);
                                  });
    r.stanga = stanga;
    r.sus = sus;
    return r;
}

}

TEST(InsertPaperForm, PicturesAndTheProposedTurnFollowThePageAndTheFeedMode)
{
    // Page 0 reads and writes OglindescFata, and page 1 reads and writes OglindescVerso. Worked
    // example: page 1, not on the opposite side, feed mode 2 gives title "(3)", a ticked box and
    // picture 4. The same page with mode 1 gives an unticked box and picture 2.
    const struct {
        int pagina;
        bool peParteaOpusa;
        int mod;
        const char* titlu;
        bool bifa;
        int imagine;
    } cazuri[] = {
        {0, false, 1, "(1)", true, 1}, {1, false, 1, "(3)", false, 2}, {0, false, 2, "(1)", false, 3},
        {1, false, 2, "(3)", true, 4}, {0, true, 3, "(2)", true, 4},  {1, true, 4, "(4)", true, 3},
    };
    TInsertPaperForm dialog;
    for (const auto& caz : cazuri) {
        TSetariTiparire setari;
        setari.PeParteaOpusa = caz.peParteaOpusa;
        setari.ModAlimentare = static_cast<unsigned char>(caz.mod);
        // Each run is cancelled at once, so only the initial state and the remembered choice are
        // checked.
        const TRezultat r = Executa(dialog, caz.pagina, setari, 0, 0, [](TInsertPaperForm& d) { d.reject(); });
        EXPECT_EQ(r.titlu, caz.titlu) << caz.pagina << caz.mod;
        EXPECT_EQ(r.roteste, caz.bifa) << caz.pagina << caz.mod;
        EXPECT_EQ(r.imagine, caz.imagine) << caz.pagina << caz.mod;
        // Cancelling still remembers the choice for the page.
        EXPECT_EQ(caz.pagina == 0 ? setari.OglindescFata : setari.OglindescVerso, caz.bifa ? "D" : "N");
    }
}

// A margin that does not parse as a number brings up a message, and Ok leaves the dialog open.
// Mesaje::Protejat reports false because Ok did not complete.
TEST(InsertPaperForm, MarginsAreTypedNumbersAndAWrongOneKeepsTheDialogOpen)
{
    TMesajeTest mesaje;
    TInsertPaperForm dialog;
    TSetariTiparire setari;
    setari.ModAlimentare = 2;
    setari.OglindescVerso = "D";
    const TRezultat r = Executa(dialog, 1, setari, 1.5, 0, [&](TInsertPaperForm& d) {
        // The margin is shown through the current QLocale, so 1.5 appears with the locale's
        // decimal separator. The typed 2.25 below must use the same separator.
        EXPECT_EQ(d.Stanga->text(), QLocale().toString(1.5));
        // OglindescVerso "D" ticks the box for page 1 when the dialog opens.
        EXPECT_TRUE(d.Oglinda->isChecked());
        d.Stanga->setText("doi");
        EXPECT_FALSE(Mesaje::Protejat([&] { d.Ok(); }));
        EXPECT_EQ(mesaje.aratate, QStringList{"\"doi\" nu este un numar de milimetri."});
        EXPECT_TRUE(d.isVisible());
        d.Stanga->setText(QLocale().toString(2.25));
        // A negative margin inside the sheet's range is accepted.
        d.Sus->setText("-1");
        d.Oglinda->setChecked(false);
        d.Ok();
    });
    EXPECT_EQ(r.rezultat, QDialog::Accepted);
    EXPECT_DOUBLE_EQ(r.stanga, 2.25);
    EXPECT_DOUBLE_EQ(r.sus, -1);
    EXPECT_FALSE(r.roteste);
    // Unticking the box writes "N" back for the back page, because the settings object is updated
    // on acceptance.
    EXPECT_EQ(setari.OglindescVerso, "N");
}

// The test below uses `mesaje` from this fixture's SetariIzolate base to read the messages that
// were shown.
class InsertPaperFormMargini : public SetariIzolate { };

TEST_F(InsertPaperFormMargini, AMarginThatPutsThePageOffTheSheetIsNamedWithItsRangeAndKeepsTheDialogOpen)
{
    // The limits named in the messages are ±297 mm across and ±210 mm down. Each case goes just
    // past one end, for example 297.5 on the left and 210.5 at the top.
    const struct {
        const char* stanga;
        const char* sus;
        const char* mesaj;
    } cazuri[] = {
        {"297.5", "0", "Marginea stanga (297.5 mm) este in afara foii: trebuie sa fie intre -297 si 297 mm."},
        {"-300", "0", "Marginea stanga (-300 mm) este in afara foii: trebuie sa fie intre -297 si 297 mm."},
        {"0", "210.5", "Marginea sus (210.5 mm) este in afara foii: trebuie sa fie intre -210 si 210 mm."},
        {"0", "-99999999", "Marginea sus (-99999999 mm) este in afara foii: trebuie sa fie intre -210 si 210 mm."},
    };
    TInsertPaperForm dialog;
    TSetariTiparire setari;
    setari.NumeImprimanta = "HP DeskJet 3630";
    for (const auto& caz : cazuri) {
        const TRezultat r = Executa(dialog, 0, setari, 0, 0, [&](TInsertPaperForm& d) {
            EXPECT_EQ(d.Imprimanta->text(), "Imprimanta: HP DeskJet 3630");
            d.Stanga->setText(caz.stanga);
            d.Sus->setText(caz.sus);
            // The fixture's message list collects across rounds, so it is cleared before each
            // wrong Ok.
            mesaje.aratate.clear();
            EXPECT_FALSE(Mesaje::Protejat([&] { d.Ok(); }));
            EXPECT_EQ(mesaje.aratate, QStringList{caz.mesaj});
            EXPECT_TRUE(d.isVisible());
            // The sheet's edges are still on it.
            d.Stanga->setText("-297");
            // Both limits are inclusive: -297 and 210 are accepted.
            d.Sus->setText("210");
            d.Ok();
        });
        EXPECT_EQ(r.rezultat, QDialog::Accepted);
        EXPECT_EQ(r.stanga, -297);
        EXPECT_EQ(r.sus, 210);
    }

    // Cancelled with a margin off the sheet, the dialog gives back no margin.
    double stanga = 0, sus = 0;
    bool roteste = false;
    // RaspundeLaDialog lets the EMerovat from Executa through. The test relies on that, so no
    // margin is written back.
    EXPECT_THROW(RaspundeLaDialog([&] { dialog.Executa(0, stanga, sus, roteste, setari); }, [](QDialog* d) {
        static_cast<TInsertPaperForm*>(d)->Stanga->setText("500");
        d->reject();
    }), EMerovat);
}
