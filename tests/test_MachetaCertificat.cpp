#include "datastore/Referinte.h"
#include "printing/FontFormular.h"
#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "printing/PrintMerovat.h"
#include "profile/ListaLiniiMerovat.h"
#include "support/ImprimareQt.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QList<TFormularTextArea*> Zone(TFormularDePrintat* pagina)
{
    return pagina->findChildren<TFormularTextArea*>(QString(), Qt::FindDirectChildrenOnly);
}

}

TEST(MachetaCertificat, TwoPagesTwentyTwoFontsAndAHundredAndElevenAreas)
{
    TPrintMerovat fereastra;
    EXPECT_EQ(fereastra.objectName(), "PrintMerovat");
    EXPECT_EQ(fereastra.windowTitle(), "Vizualizare inaintea imprimarii");
    EXPECT_EQ(fereastra.findChildren<TFontFormular*>(QString(), Qt::FindDirectChildrenOnly).size(), 22);
    EXPECT_EQ(Zone(fereastra.FormularDePrintat1).size(), 71);
    EXPECT_EQ(Zone(fereastra.FormularDePrintat2).size(), 40);
    EXPECT_EQ(fereastra.FormularDePrintat1->size(), QSize(1164, 836));
    EXPECT_EQ(fereastra.FormularDePrintat2->size(), QSize(1172, 834));
    EXPECT_DOUBLE_EQ(fereastra.FormularDePrintat1->DeltaStanga, 3.5);
    EXPECT_DOUBLE_EQ(fereastra.FormularDePrintat2->DeltaStanga, -2.0);
    EXPECT_FALSE(fereastra.FormularDePrintat1->BkImage.isNull());
    EXPECT_EQ(fereastra.FormularDePrintat2->BkImage.size(), QSize(1169, 827));

    auto* nume = fereastra.FormularDePrintat1->findChild<TFormularTextArea*>("FormularTextArea2");
    ASSERT_TRUE(nume);
    EXPECT_EQ(nume->Denumire1, "Merovat.FATA.C_NUME");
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
        tipuri[l.COD_FORMULAR + "." + l.COD_PAGINA + "." + l.COD_CAMP] = l.TIP_DE_DATE;
    }
    TPrintMerovat fereastra;
    QSet<QString> folosite;
    for (TFormularDePrintat* pagina : {fereastra.FormularDePrintat1, fereastra.FormularDePrintat2}) {
        QMap<QString, QList<TFormularTextArea*>> perechi;
        for (TFormularTextArea* zona : Zone(pagina)) {
            ASSERT_TRUE(tipuri.contains(zona->Denumire1)) << zona->objectName().toStdString();
            folosite.insert(zona->Denumire1);
            if (tipuri[zona->Denumire1] == "NOTA")
                perechi[zona->Denumire1 + "|" + zona->Denumire3] << zona;
        }
        for (const auto& pereche : perechi) {
            ASSERT_EQ(pereche.size(), 2) << pereche.first()->Denumire1.toStdString();
            const TFormularTextArea* cifre = pereche[0]->Denumire2 == "cifre" ? pereche[0] : pereche[1];
            const TFormularTextArea* litere = pereche[0]->Denumire2 == "litere" ? pereche[0] : pereche[1];
            EXPECT_LT(cifre->y(), litere->y()) << cifre->Denumire1.toStdString();
        }
    }
    EXPECT_EQ(folosite.size(), tipuri.size());
    int cifreCnp = 0;
    for (TFormularTextArea* zona : Zone(fereastra.FormularDePrintat1))
        cifreCnp += zona->Denumire1.endsWith("_CNP") ? 1 : 0;
    EXPECT_EQ(cifreCnp, 26);
}
