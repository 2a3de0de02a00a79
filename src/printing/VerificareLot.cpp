/*
 * Checks a batch before printing. VerificaLot fills the shared form for each graduate in turn.
 * After each fill it reads the page areas, first for a blank required field, then, over the chosen
 * pages, for text that fits its box only below MarimeMinimaPuncte. Text is measured with a painter
 * on a tiny image set to 600 dpi, so fitted sizes come out in printer pixels with no printer
 * present.
 */
#include "printing/VerificareLot.h"

#include "common/EMerovat.h"
#include "datastore/Referinte.h"
#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "printing/InfatisareZona.h"
#include "printing/ServiciiDesenQt.h"
#include "printing/TiparirePagina.h"
#include "printing/UmplereFormular.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

// Texts are fitted as on a 600 dpi printer.
constexpr double dpiVerificare = 600;

// The fields that every certificate needs, with how their absence is named.
const std::pair<QString, QString> campuriObligatorii[] = {
    {QStringLiteral("C_NUME"), QStringLiteral("numele lipseste")},
    {QStringLiteral("C_CNP"), QStringLiteral("CNP-ul lipseste")},
};

// The first required field whose every area is empty, as the user reads it.
QString CampLipsa(const std::vector<TFormularDePrintat*>& foi)
{
    // A field counts as missing only if at least one area is bound to it and every such area is
    // blank after trimming. A field with no area on any page is not reported. Only the field part
    // of Denumire1 is compared, ignoring case.
    for (const auto& [camp, lipsa] : campuriObligatorii) {
        bool legat = false;
        bool completat = false;
        for (const TFormularDePrintat* foaie : foi) {
            for (const TFormularTextArea* zona : foaie->Zone()) {
                if (SplitReferinta(zona->Denumire1).camp.compare(camp, Qt::CaseInsensitive) != 0)
                    continue;
                legat = true;
                completat = completat || !zona->Text().trimmed().isEmpty();
            }
        }
        if (legat && !completat)
            return lipsa;
    }
    return {};
}

}

QStringList TexteMaiMiciDecatMinimul(const TFormularDePrintat& pagina)
{
    // A 1x1 image is enough because it only carries the dpi that font measurement uses: 600 /
    // 0.0254 = 23622.05, rounded to 23622 dots per metre.
    QImage imagine(1, 1, QImage::Format_RGB32);
    const int puncteMetru = qRound(dpiVerificare / 0.0254);
    imagine.setDotsPerMeterX(puncteMetru);
    imagine.setDotsPerMeterY(puncteMetru);
    QPainter painter(&imagine);
    TServiciiDesenQt servicii(painter);
    QStringList texte;
    for (const TFormularTextArea* zona : pagina.Zone()) {
        const TInfatisareZona infatisare = zona->Infatisare();
        if (!infatisare.font || infatisare.text.trimmed().isEmpty())
            continue;
        const TCerereFont cerere = CerereZona(*zona, infatisare, dpiVerificare, false);
        // Box width in printer pixels: a 50 mm area gives 50 * 600 / 25.4 = 1181.1, rounded to
        // 1181.
        const int latime = static_cast<int>(std::lround(zona->_Width() * dpiVerificare / 25.4));
        const TPotrivire potrivire = PotrivesteText(servicii, cerere, infatisare.text, latime);
        // A text is reported only if fitting had to shrink it, either below the cell height or
        // past the width. Its fitted height then becomes points by * 72 / 600, so 40 px is 4.8 pt
        // and is reported, while 60 px is 7.2 pt and passes.
        const bool micsorat = potrivire.inaltime < cerere.inaltimeCelula || potrivire.marime.width() > latime;
        if (micsorat && potrivire.inaltime * 72.0 / dpiVerificare < MarimeMinimaPuncte)
            texte << infatisare.text;
    }
    return texte;
}

std::vector<TProblemaElev> VerificaLot(TDm& dm, QObject& formular, const std::vector<TElevLot>& elevi,
                                       const std::vector<int>& pagini)
{
    const std::vector<TFormularDePrintat*> foi = PaginiFormular(formular);
    std::vector<TProblemaElev> probleme;
    for (const TElevLot& elev : elevi) {
        try {
            UmpleFormular(dm, &formular, elev.id);
        } catch (const EMerovat& e) {
            probleme.push_back({elev, e.Mesaj()});
            continue;
        }
        QString problema = CampLipsa(foi);
        // Each value in pagini is an index into foi, and at() throws if it is out of range. The
        // loop stops at the first page that reports a small text.
        for (auto pagina = pagini.begin(); problema.isEmpty() && pagina != pagini.end(); ++pagina) {
            const QStringList mici = TexteMaiMiciDecatMinimul(*foi.at(*pagina));
            if (!mici.isEmpty())
                problema = QStringLiteral("textul \"%1\" nu incape in caseta lui decat cu litere mai mici de %2 puncte")
                               .arg(mici.first())
                               .arg(MarimeMinimaPuncte);
        }
        if (!problema.isEmpty())
            probleme.push_back({elev, problema});
    }
    return probleme;
}
