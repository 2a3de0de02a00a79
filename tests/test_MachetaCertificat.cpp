/*
 * Checks the certificate print layout built by TPrintMerovat: its two pages, the fonts held
 * directly by Macheta and the text areas placed directly on each page. The first test spot-checks
 * counts, sizes, one area and one font. The second ties each area's Denumire1 to a field of the
 * TListaLiniiMerovat profile and requires every profile field to be printed. The third compares
 * every page, font and area, in order, against the rows of a TSV fixture.
 */
#include "datastore/Referinte.h"
#include "printing/FontFormular.h"
#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "printing/PrintMerovat.h"
#include "printing/VederePagina.h"
#include "profile/ListaLiniiMerovat.h"
#include "support/ImprimareQt.h"
#include "support/RanduriTsv.h"

#include <QMap>
#include <QSet>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

QList<TFormularTextArea*> Zone(TFormularDePrintat* pagina)
{
    // Only direct children are returned, in the page's own child order, so counts and the index
    // lookups in the fixture rows depend on that order.
    return pagina->findChildren<TFormularTextArea*>(QString(), Qt::FindDirectChildrenOnly);
}

}

// The two pages hold 71 + 40 = 111 areas.
TEST(MachetaCertificat, TwoPagesTwentyTwoFontsAndAHundredAndElevenAreas)
{
    TPrintMerovat fereastra;
    EXPECT_EQ(fereastra.objectName(), "PrintMerovat");
    EXPECT_EQ(fereastra.windowTitle(), "Vizualizare inaintea imprimarii");
    EXPECT_EQ(fereastra.Macheta->findChildren<TFontFormular*>(QString(), Qt::FindDirectChildrenOnly).size(), 22);
    EXPECT_EQ(Zone(fereastra.FormularDePrintat1).size(), 71);
    EXPECT_EQ(Zone(fereastra.FormularDePrintat2).size(), 40);
    EXPECT_EQ(fereastra.VedereFata->size(), QSize(1164, 836));
    EXPECT_EQ(fereastra.VedereVerso->size(), QSize(1172, 834));
    EXPECT_DOUBLE_EQ(fereastra.FormularDePrintat1->DeltaStanga, 3.5);
    EXPECT_DOUBLE_EQ(fereastra.FormularDePrintat2->DeltaStanga, -2.0);
    EXPECT_FALSE(fereastra.FormularDePrintat1->BkImage.isNull());
    EXPECT_EQ(fereastra.FormularDePrintat2->BkImage.size(), QSize(1169, 827));

    auto* nume = fereastra.FormularDePrintat1->findChild<TFormularTextArea*>("FormularTextArea2");
    ASSERT_TRUE(nume);
    EXPECT_EQ(nume->Denumire1, "Merovat.FATA.C_NUME");
    // This is 423 layout units of the size defined in the third test: 423 × 0.1258238 ≈ 53.22348
    // mm.
    EXPECT_NEAR(nume->_Left(), 53.22348, 1e-5);
    EXPECT_EQ(nume->Font()->objectName(), "VERSO_1_BOLD");
    EXPECT_EQ(nume->Alignment, Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(nume->ZoomLock, 200);
    auto* bold6 = fereastra.findChild<TFontFormular*>("FontFormular3");
    ASSERT_TRUE(bold6);
    EXPECT_EQ(bold6->Descriere(), "Arial bold 6");
    EXPECT_TRUE(bold6->Bold());
    EXPECT_DOUBLE_EQ(bold6->Size(), 6.0);
}

TEST(MachetaCertificat, EveryBindingNamesAProfileFieldAndEveryFieldIsPrinted)
{
    const TListaLiniiMerovat profil;
    QMap<QString, QString> tipuri;
    for (int i = 0; i < profil.Count(); ++i) {
        const TLinieProfilDiploma& l = profil.Items(i);
        // Builds keys in the same "form.page.field" shape as Denumire1, for example
        // "Merovat.FATA.C_NUME".
        tipuri[l.COD_FORMULAR + "." + l.COD_PAGINA + "." + l.COD_CAMP] = l.TIP_DE_DATE;
    }
    TPrintMerovat fereastra;
    QSet<QString> folosite;
    for (TFormularDePrintat* pagina : {fereastra.FormularDePrintat1, fereastra.FormularDePrintat2}) {
        QMap<QString, QList<TFormularTextArea*>> perechi;
        for (TFormularTextArea* zona : Zone(pagina)) {
            // Every area must name a field that exists in the profile.
            ASSERT_TRUE(tipuri.contains(zona->Denumire1)) << zona->objectName().toStdString();
            folosite.insert(zona->Denumire1);
            // A NOTA field is printed twice, as digits and as words, and Denumire3 keeps apart the
            // separate uses of the same field on one page.
            if (tipuri[zona->Denumire1] == "NOTA")
                perechi[zona->Denumire1 + "|" + zona->Denumire3] << zona;
        }
        for (const auto& pereche : perechi) {
            ASSERT_EQ(pereche.size(), 2) << pereche.first()->Denumire1.toStdString();
            // Each side is picked by its Denumire2 tag, "cifre" or "litere".
            const TFormularTextArea* cifre = pereche[0]->Denumire2 == "cifre" ? pereche[0] : pereche[1];
            const TFormularTextArea* litere = pereche[0]->Denumire2 == "litere" ? pereche[0] : pereche[1];
            // The digits box must sit higher on the page than the words box.
            EXPECT_LT(cifre->CutiePixeli().y(), litere->CutiePixeli().y()) << cifre->Denumire1.toStdString();
        }
    }
    // Every name in folosite was asserted to be a profile key, so equal sizes mean every profile
    // field is printed at least once.
    EXPECT_EQ(folosite.size(), tipuri.size());
    int cifreCnp = 0;
    for (TFormularTextArea* zona : Zone(fereastra.FormularDePrintat1))
        cifreCnp += zona->Denumire1.endsWith("_CNP") ? 1 : 0;
    // 26 areas on the front page carry a field ending in "_CNP".
    EXPECT_EQ(cifreCnp, 26);
}

TEST(MachetaCertificat, EveryPageFontAndAreaIsAsTheCertificateLaysItOut)
{
    // One layout unit: a screen pixel at zoom 200, in millimetres.
    const double unitate = 25.4 / (200 * 96 / 100.0 * 1.051403996);
    const QList<QStringList> randuri = RanduriTsv(QStringLiteral(MEROVAT_FIXTURES "/macheta_certificat.tsv"));
    // The fixture holds 2 page rows, 22 font rows and 111 area rows.
    ASSERT_EQ(randuri.size(), 2 + 22 + 111);
    TPrintMerovat fereastra;
    const QMap<QString, TFormularDePrintat*> pagini{{"FATA", fereastra.FormularDePrintat1},
                                                    {"SPATE", fereastra.FormularDePrintat2}};
    const QList<TFontFormular*> fonturi = fereastra.Macheta->findChildren<TFontFormular*>(QString(), Qt::FindDirectChildrenOnly);
    int font = 0;
    // Page rows must come in tab order, and font rows in the order Macheta holds its fonts, since
    // both counters advance one row at a time.
    int tab = 0;
    for (const QStringList& r : randuri) {
        // Any failure below is reported together with the whole fixture row.
        SCOPED_TRACE(r.join(QLatin1Char(' ')).toStdString());
        if (r[0] == "pagina") {
            ASSERT_EQ(r.size(), 8);
            // Column 3 names the page as FATA or SPATE.
            TFormularDePrintat* pagina = pagini.value(r[3]);
            ASSERT_TRUE(pagina);
            EXPECT_EQ(pagina->objectName(), r[1]);
            EXPECT_EQ(fereastra.Pagini->tabText(tab), r[2]);
            const TVederePagina* vedere = fereastra.Pagini->widget(tab++)->findChild<TVederePagina*>();
            ASSERT_TRUE(vedere);
            EXPECT_EQ(&vedere->Pagina(), pagina);
            EXPECT_DOUBLE_EQ(pagina->Latime(), r[4].toDouble());
            EXPECT_DOUBLE_EQ(pagina->Inaltime(), r[5].toDouble());
            EXPECT_DOUBLE_EQ(pagina->DeltaStanga, r[6].toDouble());
            EXPECT_DOUBLE_EQ(pagina->DeltaSus, 0);
            EXPECT_TRUE(pagina->TextAreaTransparent);
            EXPECT_EQ(Zone(pagina).size(), r[7].toInt());
        } else if (r[0] == "font") {
            ASSERT_EQ(r.size(), 5);
            ASSERT_LT(font, fonturi.size());
            const TFontFormular* f = fonturi[font++];
            EXPECT_EQ(f->objectName(), r[1]);
            EXPECT_DOUBLE_EQ(f->Size(), r[2].toDouble());
            EXPECT_EQ(f->Bold(), r[3] == "yes");
            EXPECT_EQ(f->DescrierePentruEditor, r[4]);
            EXPECT_EQ(f->FontName(), "Arial");
            EXPECT_FALSE(f->Italic());
            EXPECT_EQ(f->CharSet(), 238);
            EXPECT_EQ(f->CodePage(), 1250);
        } else {
            ASSERT_EQ(r[0], "zona");
            ASSERT_EQ(r.size(), 13);
            TFormularDePrintat* pagina = pagini.value(r[1]);
            ASSERT_TRUE(pagina);
            const QList<TFormularTextArea*> zone = Zone(pagina);
            // The fixture numbers areas from 1.
            const int index = r[2].toInt() - 1;
            ASSERT_LT(index, zone.size());
            const TFormularTextArea* zona = zone[index];
            EXPECT_EQ(zona->objectName(), r[3]);
            EXPECT_EQ(zona->Denumire1, "Merovat." + r[1] + "." + r[4]);
            EXPECT_EQ(zona->Denumire2, r[5]);
            EXPECT_EQ(zona->Denumire3, r[6]);
            // The 1e-9 tolerance requires each stored position to be an exact whole number of
            // layout units.
            EXPECT_NEAR(zona->_Left(), r[7].toInt() * unitate, 1e-9);
            EXPECT_NEAR(zona->_Top(), r[8].toInt() * unitate, 1e-9);
            EXPECT_NEAR(zona->_Width(), r[9].toInt() * unitate, 1e-9);
            EXPECT_NEAR(zona->_Height(), r[10].toInt() * unitate, 1e-9);
            ASSERT_TRUE(zona->Font());
            EXPECT_EQ(zona->Font()->objectName(), r[11]);
            const QMap<QString, Qt::Alignment> aliniere{{"left", Qt::AlignLeft}, {"centre", Qt::AlignHCenter},
                                                        {"right", Qt::AlignRight}};
            ASSERT_TRUE(aliniere.contains(r[12]));
            EXPECT_EQ(zona->Alignment, aliniere.value(r[12]));
            EXPECT_DOUBLE_EQ(zona->ZoomLock, 200);
        }
    }
    // Every font in Macheta must have been matched by a fixture row.
    EXPECT_EQ(font, fonturi.size());
}
