#include "import/FoaieXlsx.h"

#include "import/CititorRegistru.h"
#include "import/StiluriXlsx.h"
#include "import/XmlParte.h"

#include <QDateTime>
#include <algorithm>

TFoaieXlsx::TFoaieXlsx(TXmlParte& xml, const TListaTexte& texteComune, const TStiluriXlsx& stiluri, bool sistem1904)
    : texteComune_(texteComune), stiluri_(stiluri), sistem1904_(sistem1904)
{
    while (xml.Urmatorul()) {
        if (xml.Nume() != u"sheetData")
            continue;
        int rand = -1;
        while (xml.Copil()) {
            if (xml.Nume() != u"row") {
                xml.Sari();
                continue;
            }
            // Rows and cells may leave out their position: then each follows the previous one.
            const QStringView numar = xml.Atribut(u"r");
            rand = numar.isEmpty() ? rand + 1 : numar.toInt() - 1;
            if (rand < 0 || rand >= TCititorRegistru::MaxRanduri)
                xml.Respinge(QStringLiteral("are un rand in afara foii de calcul"));
            int coloana = -1;
            while (xml.Copil()) {
                if (xml.Nume() == u"c")
                    CitesteCelula(xml, rand, coloana);
                else
                    xml.Sari();
            }
        }
    }
    Ordoneaza();
}

const TFoaieXlsx::TCelula* TFoaieXlsx::Celula(int rand, int coloana) const
{
    const quint64 cheie = Cheie(rand, coloana);
    const auto celula = std::lower_bound(celule_.begin(), celule_.end(), cheie,
                                         [](const TCelula& c, quint64 k) { return c.cheie < k; });
    return celula == celule_.end() || celula->cheie != cheie ? nullptr : &*celula;
}

bool TFoaieXlsx::FaraRezultat(int rand, int coloana) const
{
    const TCelula* celula = Celula(rand, coloana);
    return celula && celula->fel == TFel::FaraRezultat;
}

QString TFoaieXlsx::Text(int rand, int coloana) const
{
    const TCelula* celula = Celula(rand, coloana);
    if (!celula)
        return {};
    switch (celula->fel) {
    case TFel::Numar: return stiluri_.Format(celula->index).Text(celula->numar, sistem1904_);
    case TFel::TextComun: return texteComune_.Text(celula->index);
    case TFel::TextPropriu: return textePropii_.Text(celula->index);
    case TFel::FaraRezultat: return {};
    }
    return {};
}

void TFoaieXlsx::CitesteCelula(TXmlParte& xml, int& rand, int& coloana)
{
    if (qsizetype(celule_.size()) >= CeluleMaxime)
        xml.Respinge(QStringLiteral("are mai mult de %1 de celule").arg(CeluleMaxime));
    const QStringView referinta = xml.Atribut(u"r");
    if (referinta.isEmpty()) {
        if (++coloana >= TCititorRegistru::MaxColoane)
            xml.Respinge(QStringLiteral("are o celula in afara foii de calcul"));
    } else if (!TCititorRegistru::CitesteReferinta(referinta, rand, coloana)) {
        xml.Respinge(QStringLiteral("are o referinta de celula invalida: \"%1\"").arg(referinta.left(20)));
    }
    const QString tip = xml.Atribut(u"t").toString();  // the children come next
    const quint32 stil = xml.Atribut(u"s").toUInt();
    QString valoare;
    QString textInterior;
    bool areValoare = false;
    bool areFormula = false;
    while (xml.Copil()) {
        if (xml.Nume() == u"f") {
            areFormula = true;
            xml.Sari();
        } else if (xml.Nume() == u"v") {
            valoare = xml.Text();
            areValoare = true;
        } else if (xml.Nume() == u"is") {
            textInterior = xml.TextBogat();
            areValoare = true;
        } else {
            xml.Sari();
        }
    }
    // Generators that do not calculate write formulas without a result.
    if (areFormula && valoare.isEmpty() && textInterior.isEmpty()) {
        Adauga(rand, coloana, TFel::FaraRezultat, 0);
        return;
    }
    if (!areValoare)
        return;
    if (tip == u"s") {
        bool corect = false;
        const qsizetype index = valoare.trimmed().toLongLong(&corect);
        if (!corect || index < 0 || index >= texteComune_.Numar())
            xml.Respinge(QStringLiteral("trimite la un text comun inexistent"));
        if (!texteComune_.EsteGol(index))
            Adauga(rand, coloana, TFel::TextComun, quint32(index));
    } else if (tip == u"inlineStr") {
        AdaugaText(rand, coloana, textInterior.isEmpty() ? valoare : textInterior);
    } else if (tip == u"b") {
        AdaugaText(rand, coloana, valoare.trimmed() == u"1" ? QStringLiteral("ADEVĂRAT") : QStringLiteral("FALS"));
    } else if (tip == u"d") {
        // An ISO date: shown like the serial number Excel turns it into.
        const QDateTime data = QDateTime::fromString(valoare.trimmed(), Qt::ISODate);
        const QDate origine = sistem1904_ ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
        const double zile = double(origine.daysTo(data.date())) + data.time().msecsSinceStartOfDay() / 86400000.0;
        if (data.isValid())
            Adauga(rand, coloana, TFel::Numar, stil, zile);
        else
            AdaugaText(rand, coloana, valoare);
    } else if (tip == u"str" || tip == u"e") {
        AdaugaText(rand, coloana, valoare);
    } else {
        bool corect = false;
        const double numar = valoare.trimmed().toDouble(&corect);
        if (corect)
            Adauga(rand, coloana, TFel::Numar, stil, numar);
        else
            AdaugaText(rand, coloana, valoare);
    }
}

void TFoaieXlsx::AdaugaText(int rand, int coloana, const QString& text)
{
    const QString curat = TCititorRegistru::CurataText(text);
    if (curat.isEmpty())
        return;
    textePropii_.Adauga(curat);
    Adauga(rand, coloana, TFel::TextPropriu, quint32(textePropii_.Numar() - 1));
}

void TFoaieXlsx::Adauga(int rand, int coloana, TFel fel, quint32 index, double numar)
{
    celule_.push_back({Cheie(rand, coloana), numar, index, fel});
}

void TFoaieXlsx::Ordoneaza()
{
    // Cells normally come in order; a cell written twice keeps its last value.
    const auto inainte = [](const TCelula& a, const TCelula& b) { return a.cheie < b.cheie; };
    if (!std::is_sorted(celule_.begin(), celule_.end(), inainte))
        std::stable_sort(celule_.begin(), celule_.end(), inainte);
    const auto ultimele = std::unique(celule_.rbegin(), celule_.rend(),
                                      [](const TCelula& a, const TCelula& b) { return a.cheie == b.cheie; });
    celule_.erase(celule_.begin(), ultimele.base());
    celule_.shrink_to_fit();
    for (const TCelula& c : celule_) {
        ultimulRand_ = std::max(ultimulRand_, int(c.cheie / TCititorRegistru::MaxColoane));
        ultimaColoana_ = std::max(ultimaColoana_, int(c.cheie % TCititorRegistru::MaxColoane));
    }
}

quint64 TFoaieXlsx::Cheie(int rand, int coloana)
{
    return quint64(rand) * TCititorRegistru::MaxColoane + quint64(coloana);
}
