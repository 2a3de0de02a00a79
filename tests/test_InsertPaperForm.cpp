#include "printing/AllStuffReg.h"
#include "printing/InsertPaperForm.h"
#include "support/DialogModal.h"
#include "support/ImprimareQt.h"
#include "support/MesajeTest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct TRezultat {
    int rezultat;
    double stanga;
    double sus;
    bool roteste;
    QString titlu;
    int imagine;
};

TRezultat Executa(TInsertPaperForm& dialog, int pagina, TSetariTiparire& setari, double stanga, double sus,
                  const std::function<void(TInsertPaperForm&)>& actiune)
{
    TRezultat r{};
    r.rezultat = RaspundeLaDialog([&] { return dialog.Executa(pagina, stanga, sus, r.roteste, setari); },
                                  [&](QDialog*) {
                                      r.titlu = dialog.windowTitle();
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
        const TRezultat r = Executa(dialog, caz.pagina, setari, 0, 0, [](TInsertPaperForm& d) { d.reject(); });
        EXPECT_EQ(r.titlu, caz.titlu) << caz.pagina << caz.mod;
        EXPECT_EQ(r.roteste, caz.bifa) << caz.pagina << caz.mod;
        EXPECT_EQ(r.imagine, caz.imagine) << caz.pagina << caz.mod;
        // Cancelling still remembers the choice for the page.
        EXPECT_EQ(caz.pagina == 0 ? setari.OglindescFata : setari.OglindescVerso, caz.bifa ? "D" : "N");
    }
}

TEST(InsertPaperForm, MarginsAreTypedNumbersAndAWrongOneKeepsTheDialogOpen)
{
    TMesajeTest mesaje;
    TInsertPaperForm dialog;
    TSetariTiparire setari;
    setari.ModAlimentare = 2;
    setari.OglindescVerso = "D";
    const TRezultat r = Executa(dialog, 1, setari, 1.5, 0, [&](TInsertPaperForm& d) {
        EXPECT_EQ(d.Stanga->text(), QLocale().toString(1.5));
        EXPECT_TRUE(d.Oglinda->isChecked());
        d.Stanga->setText("doi");
        EXPECT_FALSE(Mesaje::Protejat([&] { d.Ok(); }));
        EXPECT_EQ(mesaje.aratate, QStringList{"\"doi\" nu este un numar de milimetri."});
        EXPECT_TRUE(d.isVisible());
        d.Stanga->setText(QLocale().toString(2.25));
        d.Sus->setText("-1");
        d.Oglinda->setChecked(false);
        d.Ok();
    });
    EXPECT_EQ(r.rezultat, QDialog::Accepted);
    EXPECT_DOUBLE_EQ(r.stanga, 2.25);
    EXPECT_DOUBLE_EQ(r.sus, -1);
    EXPECT_FALSE(r.roteste);
    EXPECT_EQ(setari.OglindescVerso, "N");
}
