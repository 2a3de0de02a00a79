/*
 * Tests the on-screen editor of a printable form. TFormularDePrintat keeps the page size in
 * millimetres together with a zoom, and each TFormularTextArea child keeps its box in millimetres.
 * TVederePagina shows the page with one TVedereZona per area, placed in pixels computed from those
 * millimetres. The tests check how pixels are truncated, when a moved area is taken back and when
 * it is kept, and that views follow and die with their models. They also check PotrivesteText's
 * shrinking loop, the look that InfatisareEfectiva picks, and what an area paints.
 */
#include "printing/InfatisareZona.h"
#include "printing/FontFormular.h"
#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "printing/Geometrie.h"
#include "printing/ParticularizareTextArea.h"
#include "printing/VederePagina.h"
#include "printing/VedereZona.h"
#include "support/ImprimareQt.h"
#include "support/ServiciiInregistrate.h"

#include <QImage>
#include <QPointer>
#include <memory>
#include <gtest/gtest.h>

TEST(PaginaSiZone, MillimetresBecomeTruncatedPixelsAtTheZoom)
{
    EXPECT_NEAR(Geometrie::DpiEcran(100), 100.93478, 1e-5);
    TFormularDePrintat pagina;
    pagina.SetLatime(293.116);
    pagina.SetInaltime(210.4);
    auto* zona = new TFormularTextArea(&pagina);
    zona->Set_Left(25.4);
    zona->Set_Top(10);
    zona->Set_Width(20);
    zona->Set_Height(5);
    TVederePagina vedere(pagina);
    TVedereZona* vedereZona = vedere.Vedere(zona);
    EXPECT_EQ(vedere.size(), QSize(1164, 836));
    // 25.4 mm is one inch, so at 100.93478 dpi the left edge lies at 100.93 pixels, truncated to
    // 100. At zoom 200 it lies at 201.87, which becomes 201.
    EXPECT_EQ(vedereZona->x(), 100);
    pagina.SetZoom(200);
    EXPECT_EQ(vedere.size(), QSize(2329, 1672));
    EXPECT_EQ(vedereZona->x(), 201);
    vedere.resize(10, 10);  // nothing else may change the page's size
    EXPECT_EQ(vedere.size(), QSize(2329, 1672));

    // The same zoom again does not re-place the areas.
    vedereZona->setGeometry(1, 1, 5, 5);
    pagina.SetZoom(200);
    EXPECT_EQ(vedereZona->geometry(), QRect(1, 1, 5, 5));
    pagina.SetZoom(100);
    // Zoom 100 places the area again from millimetres. The top of 10 mm gives 39.7, the width of
    // 20 mm gives 79.5 and the height of 5 mm gives 19.9 pixels, all truncated.
    EXPECT_EQ(vedereZona->geometry(), QRect(100, 39, 79, 19));
}

TEST(PaginaSiZone, APixelChangeIsTakenBackAtAnotherZoomOrKeptAsMillimetres)
{
    TFormularDePrintat pagina;
    pagina.SetLatime(200);
    pagina.SetInaltime(100);
    auto* zona = new TFormularTextArea(&pagina);
    zona->Set_Left(10);
    zona->Set_Top(10);
    zona->Set_Width(30);
    zona->Set_Height(6);
    zona->ZoomLock = 200;
    TVederePagina vedere(pagina);
    TVedereZona* vedereZona = vedere.Vedere(zona);
    vedere.show();
    const QRect inainte = vedereZona->geometry();
    // While ZoomLock is 200 the move is taken back and Left stays at 10 mm. At ZoomLock 100 the
    // move is kept and converted to millimetres at the page's dpi.
    vedereZona->move(0, 0);
    EXPECT_EQ(vedereZona->geometry(), inainte);
    EXPECT_DOUBLE_EQ(zona->_Left(), 10);

    zona->ZoomLock = 100;
    vedereZona->move(50, 20);
    EXPECT_DOUBLE_EQ(zona->_Left(), Geometrie::PixeliLaMm(50, pagina.Dpi()));
    EXPECT_DOUBLE_EQ(zona->_Top(), Geometrie::PixeliLaMm(20, pagina.Dpi()));
}

TEST(PaginaSiZone, TheViewsFollowTheirPageAndAreasAndGoWithThem)
{
    auto pagina = std::make_unique<TFormularDePrintat>();
    pagina->SetLatime(100);
    pagina->SetInaltime(40);
    auto* zona = new TFormularTextArea(pagina.get());
    zona->Set_Left(10);
    zona->Set_Top(10);
    zona->Set_Width(20);
    zona->Set_Height(5);
    QWidget fereastra;
    auto* vedere = new TVederePagina(*pagina, &fereastra);
    TVedereZona* vedereZona = vedere->Vedere(zona);
    ASSERT_TRUE(vedereZona);
    fereastra.show();

    zona->SetVizibila(false);  // a grade area the formatter hides
    EXPECT_FALSE(vedereZona->isVisible());
    zona->SetVizibila(true);
    EXPECT_TRUE(vedereZona->isVisible());
    zona->Set_Top(20);
    // After a millimetre value changes, AsazaDinMilimetri places the view again, and the view then
    // matches CutiePixeli.
    zona->AsazaDinMilimetri();
    EXPECT_EQ(vedereZona->geometry(), zona->CutiePixeli());
    pagina->SetLatime(50);
    // Changing the page's width in millimetres resizes its view at once.
    EXPECT_EQ(vedere->size(), pagina->MarimePixeli());

    QPointer<TVedereZona> ramasa(vedereZona);
    // Deleting the area deletes its view. Destroying the page deletes the page view even though
    // fereastra is its widget parent.
    delete zona;
    EXPECT_TRUE(ramasa.isNull());
    QPointer<TVederePagina> ramasaPagina(vedere);
    pagina.reset();
    EXPECT_TRUE(ramasaPagina.isNull());
}

TEST(PaginaSiZone, TextShrinksOnePixelAtATimeUntilItFitsButNeverBelowTwo)
{
    TServiciiInregistrate servicii;
    // Starting from 10, the height drops one step at a time until "ABCDEFGHIJ" fits in 20 pixels.
    // It fits at 4, after seven fonts were made, one for each height from 10 down to 4.
    const TPotrivire p = PotrivesteText(servicii, TCerereFont{"Arial", 10}, "ABCDEFGHIJ", 20);
    EXPECT_EQ(p.inaltime, 4);
    EXPECT_EQ(p.marime, QSize(20, 4));
    EXPECT_EQ(servicii.fonturi.size(), 7u);
    // A width of 3 never fits, so the loop stops at its floor of 2.
    const TPotrivire mic = PotrivesteText(servicii, TCerereFont{"Arial", 10}, "ABCDEFGHIJ", 3);
    EXPECT_EQ(mic.inaltime, 2);
    EXPECT_EQ(servicii.fonturi.back().inaltimeCelula, 2);
    // A request that is already below 2 is kept as asked, so it gives 1.
    EXPECT_EQ(PotrivesteText(servicii, TCerereFont{"Arial", 1}, "AB", 0).inaltime, 1);
}

TEST(PaginaSiZone, TheCustomisationChangesTheLookAsTheUserChose)
{
    TFontFormular font;
    font.SetFontName("Arial");
    TFontFormular alt;
    alt.SetFontName("Courier");
    alt.SetBold(true);
    alt.SetItalic(true);
    // Without a customisation the text and font stay as given.
    EXPECT_EQ(InfatisareEfectiva("5", &font, Qt::AlignLeft, nullptr).text, "5");

    TParticularizareTextArea p;
    p.TextRedefinit = "Redefinit";
    EXPECT_EQ(InfatisareEfectiva("5", &font, Qt::AlignLeft, &p).text, "5");  // one CNP digit keeps its character
    // The redefined text replaces both an empty text and a text of several characters.
    EXPECT_EQ(InfatisareEfectiva("", &font, Qt::AlignLeft, &p).text, "Redefinit");
    EXPECT_EQ(InfatisareEfectiva("Ion", &font, Qt::AlignLeft, &p).text, "Redefinit");

    p.Font = &alt;
    // Aliniere 3 gives right alignment. With Bold and Italic unset, the weight and slant come from
    // the customisation's font.
    p.Aliniere = 3;
    TInfatisareZona a = InfatisareEfectiva("Ion", &font, Qt::AlignLeft, &p);
    EXPECT_EQ(a.font, &alt);
    EXPECT_EQ(a.aliniere, Qt::AlignRight);
    EXPECT_EQ(a.greutate, 700);
    EXPECT_TRUE(a.italic);
    EXPECT_EQ(a.typeface, "Courier");
    // The value 2 forces bold and italic off, NumeFontSistem replaces the typeface, and Aliniere 2
    // centres horizontally.
    p.Bold = 2;
    p.Italic = 2;
    p.NumeFontSistem = "DejaVu Serif";
    p.Aliniere = 2;
    a = InfatisareEfectiva("Ion", &font, Qt::AlignLeft, &p);
    EXPECT_EQ(a.greutate, 400);
    EXPECT_FALSE(a.italic);
    EXPECT_EQ(a.typeface, "DejaVu Serif");
    EXPECT_EQ(a.aliniere, Qt::AlignHCenter);
}

namespace {

// An opaque page of 100 x 40 mm with one area at 10 x 10 mm in a font of its own.
struct TPaginaCuZona {
    TFormularDePrintat pagina;
    // The font and the area are children of the page, which frees them. The view is built last, in
    // the constructor, once the area has its box.
    TFontFormular* font = new TFontFormular(&pagina);
    TFormularTextArea* zona = new TFormularTextArea(&pagina);
    std::unique_ptr<TVederePagina> vedere;

    TPaginaCuZona(double marimeFont, double latime, double inaltime)
    {
        pagina.SetLatime(100);
        pagina.SetInaltime(40);
        // With the area opaque, the test can expect white just inside the corner of its box.
        pagina.TextAreaTransparent = false;
        font->SetSize(marimeFont);
        zona->Set_Left(10);
        zona->Set_Top(10);
        zona->Set_Width(latime);
        zona->Set_Height(inaltime);
        zona->SetFont(font);
        vedere = std::make_unique<TVederePagina>(pagina);
    }
};

}

TEST(PaginaSiZone, AnAreaDrawsItsTextOnTheBottomOfItsBoxAndLosesADestroyedFont)
{
    TPaginaCuZona p(5, 60, 10);
    auto& [pagina, font, zona, vedere] = p;
    zona->SetText("MMMM");
    const QImage imagine = vedere->grab().toImage();
    const QRect cutie = zona->CutiePixeli();
    // sus starts at the bottom and jos at the top, so the first dark pixel found sets both.
    int negre = 0, sus = cutie.bottom(), jos = cutie.top();
    for (int y = cutie.top(); y <= cutie.bottom(); ++y) {
        for (int x = cutie.left(); x <= cutie.right(); ++x) {
            // A grey level below 100 counts as ink.
            if (qGray(imagine.pixel(x, y)) < 100) {
                ++negre;
                sus = std::min(sus, y);
                jos = std::max(jos, y);
            }
        }
    }
    EXPECT_GT(negre, 50);
    EXPECT_GT(sus, cutie.top() + cutie.height() / 4);  // the text sits low in its box
    EXPECT_EQ(imagine.pixel(cutie.left() + 1, cutie.top() + 1), qRgb(255, 255, 255));
    // The area's font pointer becomes null once the font is destroyed.
    delete font;
    EXPECT_EQ(zona->Font(), nullptr);
}

TEST(PaginaSiZone, ABoxWhoseTextWouldPrintBelowSixPointsIsFramedInRedOnScreen)
{
    // A 3-point font in a box 8 mm wide and 5 mm high.
    TPaginaCuZona p(3, 8, 5);
    auto& [pagina, font, zona, vedere] = p;
    const QRect cutie = zona->CutiePixeli();
    const struct {
        const char* text;
        bool rosu;
    } cazuri[] = {{"06", false}, {"2006", false}, {"Liceul Tehnologic Nr. 2 Brasov", true}, {"", false}};
    for (const auto& caz : cazuri) {
        zona->SetText(caz.text);
        const QImage imagine = vedere->grab().toImage();
        EXPECT_EQ(imagine.pixel(cutie.left() + 1, cutie.center().y()) == qRgb(255, 0, 0), caz.rosu) << caz.text;
    }
}
