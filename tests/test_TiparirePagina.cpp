/*
 * Tests the page-drawing arithmetic. DreptunghiImprimanta turns a text area's millimetre box into
 * device pixels, and TiparestePagina draws each area through recording services. The fixture
 * builds a bare form in a window named PrintMerovat, with one 4 mm font and a 3.5 mm DeltaStanga,
 * and Zona adds areas to it. The checks cover rounding per axis, the per-area half-millimetre
 * shift, fitting text to its box and mirroring a turned page.
 */
#include "printing/FontFormular.h"
#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "printing/ListaParticularizareTextArea.h"
#include "printing/TiparirePagina.h"
#include "support/ImprimareQt.h"
#include "support/ServiciiInregistrate.h"

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A landscape A4 sheet at 600 dpi with a 4.23 mm unprintable margin.
TMasuriDispozitiv A4La600()
{
    TMasuriDispozitiv d;
    d.PHYSICALWIDTH = 7016;
    d.PHYSICALHEIGHT = 4961;
    d.PHYSICALOFFSETX = 100;
    d.PHYSICALOFFSETY = 100;
    // Pixels per millimetre come from each axis on its own: 6800/288 is about 23.61 horizontally
    // and 4761/201 about 23.69 vertically.
    d.HORZRES = 6800;
    d.VERTRES = 4761;
    d.HORZSIZE = 288;
    d.VERTSIZE = 201;
    return d;
}

class TiparireTest : public ::testing::Test {
protected:
    QTemporaryDir dosar;
    QWidget fereastra;
    // Both widgets are children of fereastra, which deletes them when the fixture ends.
    TFormularDePrintat* pagina = new TFormularDePrintat(&fereastra);
    TFontFormular* font = new TFontFormular(&fereastra);
    TServiciiInregistrate servicii;

    void SetUp() override
    {
        FolosesteFisierulParticularizari(dosar.filePath("licenta.lic"));
        fereastra.setObjectName("PrintMerovat");
        font->setObjectName("Stanga");
        font->SetSize(4);
        pagina->DeltaStanga = 3.5;
    }
    TFormularTextArea* Zona(const QString& nume, double left, double top, double width, double height,
                            const QString& text, Qt::Alignment aliniere = Qt::AlignLeft)
    {
        auto* zona = new TFormularTextArea(pagina);
        zona->setObjectName(nume);
        zona->Set_Left(left);
        zona->Set_Top(top);
        zona->Set_Width(width);
        zona->Set_Height(height);
        zona->SetFont(font);
        zona->SetText(text);
        zona->Alignment = aliniere;
        return zona;
    }
};

}

TEST_F(TiparireTest, BoxesAreMeasuredFromThePhysicalCornerWithEachAxisOwnResolution)
{
    TFormularTextArea* zona = Zona("Z1", 10, 20, 30, 5, "ION");
    const TMasuriDispozitiv d = A4La600();
    // Left is rnd(13.5 * 6800 / 288) - 100 = rnd(318.75) - 100 = 219. Top is rnd(473.73) - 100 =
    // 374. Width is rounded separately, rnd(708.33) = 708, so right is 927.
    EXPECT_EQ(DreptunghiImprimanta(*zona, d, 3.5, 0).left(), 219);  // rnd(13.5 * 6800 / 288) - 100
    const QRect cutie = DreptunghiImprimanta(*zona, d, 3.5, 0);
    EXPECT_EQ(cutie.top(), qRound(20 * 4761.0 / 201) - 100);
    EXPECT_EQ(cutie.right(), 219 + qRound(30 * 6800.0 / 288));
    EXPECT_EQ(cutie.bottom(), cutie.top() + qRound(5 * 4761.0 / 201));

    TFormularTextArea* susDeTot = Zona("Z2", 0, 0, 10, 5, "X");
    // Coordinates are relative to the printable origin, so a box at the sheet's corner is negative
    // by the physical offset.
    EXPECT_EQ(DreptunghiImprimanta(*susDeTot, d, 0, 0).top(), -100);  // on the sheet's physical top edge

    TMasuriDispozitiv jumatate = d;
    jumatate.HORZRES = 100;
    jumatate.HORZSIZE = 40;     // 2.5 px/mm
    jumatate.PHYSICALOFFSETX = 0;
    TFormularTextArea* rotunjire = Zona("Z3", 1, 0, 1, 1, "X");
    EXPECT_EQ(DreptunghiImprimanta(*rotunjire, jumatate, 0, 0).left(), 2);  // 2.5 rounds to even
    // (1 + 0.2) mm at 2.5 px/mm is exactly 3.
    EXPECT_EQ(DreptunghiImprimanta(*rotunjire, jumatate, 0.2, 0).left(), 3);
    EXPECT_EQ(DreptunghiImprimanta(*rotunjire, jumatate, 0.6, 0).left(), 4);  // 4.0
    EXPECT_EQ(DreptunghiImprimanta(*rotunjire, jumatate, 1.4, 0).left(), 6);  // 6.0
    EXPECT_EQ(DreptunghiImprimanta(*rotunjire, jumatate, 2.0, 0).left(), 8);  // 7.5 rounds to even
}

TEST_F(TiparireTest, AHalfMillimetreShiftMovesThePrintedBoxOnly)
{
    // Each shift unit is half a millimetre. -1 moves left from 10 to 9.5 mm, rnd(224.3) - 100 =
    // 124, and +1 moves top to 20.5 mm, rnd(485.6) - 100 = 386. The on-screen box must not change.
    TFormularTextArea* zona = Zona("Z1", 10, 20, 30, 5, "ION");
    const TMasuriDispozitiv d = A4La600();
    const QRect inainte = DreptunghiImprimanta(*zona, d, 0, 0);
    const QRect peEcran = zona->CutiePixeli();
    TParticularizareTextArea* p = Particularizare(*zona, true);
    ASSERT_TRUE(p);
    p->DeplasareOrizontala = -1;
    p->DeplasareVerticala = 1;
    const QRect dupa = DreptunghiImprimanta(*zona, d, 0, 0);
    EXPECT_EQ(dupa.left(), qRound(9.5 * 6800.0 / 288) - 100);
    EXPECT_EQ(dupa.top(), qRound(20.5 * 4761.0 / 201) - 100);
    EXPECT_NE(dupa.left(), inainte.left());
    EXPECT_EQ(zona->CutiePixeli(), peEcran);
}

TEST_F(TiparireTest, TextRestsOnTheBoxBottomItsFontFittedToTheBox)
{
    Zona("Z1", 10, 20, 30, 5, "ION", Qt::AlignHCenter);
    Zona("Z2", 10, 40, 30, 2, "LUNG LUNG LUNG LUNG", Qt::AlignRight);
    const TMasuriDispozitiv d = A4La600();
    TiparestePagina(*pagina, servicii, d, false, 0, 0);
    ASSERT_EQ(servicii.texte.size(), 2u);
    // Sheet height 4961 over 210 mm in inches gives about 600.04 dpi. A 4 mm font is then
    // int(94.49) = 94 pixels.
    const double dpi = d.PHYSICALHEIGHT / 8.26771653543307;  // 600
    const auto& ion = servicii.texte[0];
    EXPECT_EQ(ion.font.inaltimeCelula, static_cast<int>(4 * dpi / 25.4));  // 94
    EXPECT_EQ(ion.decupare, DreptunghiImprimanta(*pagina->findChild<TFormularTextArea*>("Z1"), d, 3.5, 0));
    // The text's point sits one cell height above the clip bottom, so the text rests on the box's
    // bottom edge.
    EXPECT_EQ(ion.punct.y(), ion.decupare.top() + ion.decupare.height() - 94);
    // The expected width takes each character as half the cell height, so "ION" is 141 pixels,
    // centred in the clip.
    EXPECT_EQ(ion.punct.x(), ion.decupare.left() + (ion.decupare.width() - 3 * 94 / 2) / 2);
    EXPECT_EQ(ion.font.escapare, 0);

    const auto& lung = servicii.texte[1];
    // A 2 mm box allows int(47.2) = 47, below the 94 of the font, so the smaller value wins.
    EXPECT_EQ(lung.font.inaltimeCelula, std::min(94, static_cast<int>(2 * dpi / 25.4)));  // never taller than the box
    const int latime = static_cast<int>(lung.text.size()) * lung.font.inaltimeCelula / 2;
    EXPECT_LE(latime, lung.decupare.width());
    // Right alignment puts the text's right end on the clip's right edge. Here 19 characters at
    // 47/2 give 446 pixels, within a 708-pixel box.
    EXPECT_EQ(lung.punct.x(), lung.decupare.left() + lung.decupare.width() - latime);
}

TEST_F(TiparireTest, ATurnedPageMirrorsEveryTextAboutTheSheetCentre)
{
    Zona("Z1", 10, 20, 30, 5, "ION");
    const TMasuriDispozitiv d = A4La600();
    TiparestePagina(*pagina, servicii, d, false, 1, 2);
    TiparestePagina(*pagina, servicii, d, true, 1, 2);
    ASSERT_EQ(servicii.texte.size(), 2u);
    const auto& drept = servicii.texte[0];
    const auto& intors = servicii.texte[1];
    EXPECT_EQ(intors.font.escapare, 1800);
    // The mirror uses the sheet size less both physical offsets, 6816 by 4761 here. A point maps
    // to (pw - x, ph - y), and the clip's edges swap sides.
    const int pw = d.PHYSICALWIDTH - 2 * d.PHYSICALOFFSETX;
    const int ph = d.PHYSICALHEIGHT - 2 * d.PHYSICALOFFSETY;
    EXPECT_EQ(intors.punct, QPoint(pw - drept.punct.x(), ph - drept.punct.y()));
    EXPECT_EQ(intors.decupare.left(), pw - drept.decupare.right());
    EXPECT_EQ(intors.decupare.right(), pw - drept.decupare.left());
    EXPECT_EQ(intors.decupare.top(), ph - drept.decupare.bottom());
    EXPECT_EQ(intors.decupare.bottom(), ph - drept.decupare.top());
}
