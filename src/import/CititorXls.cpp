#include "import/CititorXls.h"

#include "common/DinUtf8.h"
#include "import/FisierCompus.h"
#include "import/FormatNumar.h"
#include "import/LimiteXls.h"
#include "import/ProcesSeparat.h"

#include <QDataStream>
#include <QFile>
#include <algorithm>
#include <freexl.h>

namespace {

// Outcomes of our own beside FreeXL's error codes (which are negative).
constexpr qint32 codParola = 1;
constexpr qint32 codFaraFoi = 2;
constexpr quint32 sfarsitFoaie = 0xFFFFFFFF;
constexpr quint32 sfarsitRegistru = 0x58534C53;

constexpr TProcesSeparat::TLimite limiteFreeXl{20, 60, qint64(1) << 30, TCititorXls::MarimeMaxima};

// FreeXL writes dates as "YYYY-MM-DD", times as "HH:MM:SS" and both joined by a blank.
QString TextCalendar(const char* iso)
{
    QString text;
    for (const QString& parte : QString::fromLatin1(iso).split(u' ', Qt::SkipEmptyParts)) {
        const QStringList d = parte.split(u'-');
        const QStringList o = parte.split(u':');
        if (!text.isEmpty())
            text += u' ';
        if (d.size() == 3)
            text += TFormatNumar::TextData(d[0].toInt(), d[1].toInt(), d[2].toInt());
        else if (o.size() == 3)
            text += TFormatNumar::TextOra(o[0].toInt(), o[1].toInt(), o[2].toInt(), o[2].toInt() != 0);
        else
            text += parte;
    }
    return text;
}

QString TextValoare(const FreeXL_CellValue& valoare)
{
    switch (valoare.type) {
    case FREEXL_CELL_INT: return QString::number(valoare.value.int_value);
    case FREEXL_CELL_DOUBLE: return TFormatNumar::General(valoare.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return DinUtf8(valoare.value.text_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return TextCalendar(valoare.value.text_value);
    default: return {};
    }
}

// The workbook as the child process hands it over: an outcome code, then the sheet
// names and, sheet after sheet, row, column and text of each cell showing something.
qint32 ScrieRegistrul(const void* registru, QDataStream& iesire)
{
    unsigned int parola = 0;
    unsigned int foi = 0;
    int cod = freexl_get_info(registru, FREEXL_BIFF_PASSWORD, &parola);
    if (cod == FREEXL_OK)
        cod = freexl_get_info(registru, FREEXL_BIFF_SHEET_COUNT, &foi);
    if (cod != FREEXL_OK)
        return cod;
    if (parola == FREEXL_BIFF_OBFUSCATED)
        return codParola;
    foi = std::min(foi, 0xFFFFu);
    if (foi == 0)
        return codFaraFoi;
    iesire << qint32(FREEXL_OK) << quint32(foi);
    for (unsigned short i = 0; i < foi; ++i) {
        const char* nume = nullptr;
        cod = freexl_get_worksheet_name(registru, i, &nume);
        if (cod != FREEXL_OK)
            return cod;
        iesire << DinUtf8(nume);
    }
    for (unsigned short i = 0; i < foi; ++i) {
        unsigned int randuri = 0;
        unsigned short coloane = 0;
        cod = freexl_select_active_worksheet(registru, i);
        if (cod == FREEXL_OK)
            cod = freexl_worksheet_dimensions(registru, &randuri, &coloane);
        if (cod != FREEXL_OK)
            return cod;
        randuri = std::min<unsigned int>(randuri, TCititorRegistru::MaxRanduri);
        for (unsigned int rand = 0; rand < randuri; ++rand) {
            for (unsigned short coloana = 0; coloana < coloane && coloana < TCititorRegistru::MaxColoane; ++coloana) {
                FreeXL_CellValue valoare{};
                if (freexl_get_cell_value(registru, rand, coloana, &valoare) != FREEXL_OK)
                    continue;
                const QString text = TCititorRegistru::CurataText(TextValoare(valoare));
                if (!text.isEmpty())
                    iesire << quint32(rand) << quint16(coloana) << text;
            }
        }
        iesire << sfarsitFoaie;
    }
    iesire << sfarsitRegistru;
    return FREEXL_OK;
}

// The work of the child process.
QByteArray CitesteCuFreeXl(const QString& cale)
{
    QByteArray date;
    QDataStream iesire(&date, QIODevice::WriteOnly);
    const void* registru = nullptr;
    qint32 cod = freexl_open(QFile::encodeName(cale).constData(), &registru);
    if (cod == FREEXL_OK)
        cod = ScrieRegistrul(registru, iesire);
    freexl_close(registru);  // FreeXL wants its handle closed even after a failure
    if (cod == FREEXL_OK)
        return date;
    QByteArray eroare;
    QDataStream(&eroare, QIODevice::WriteOnly) << cod;
    return eroare;
}

}

TCititorXls::TCititorXls(const QString& cale) : cale_(cale)
{
    VerificaInainte();
    Despacheteaza(TProcesSeparat::Ruleaza([&cale] { return CitesteCuFreeXl(cale); }, limiteFreeXl, cale_));
}

void TCititorXls::AlegeFoaia(int index)
{
    if (index < 0 || index >= nume_.size())
        throw EroareCitire(cale_, QStringLiteral("registrul nu are foaia cu numarul %1").arg(index + 1));
    foaie_ = &foi_[index];
}

QString TCititorXls::TextAfisat(int rand, int coloana) const
{
    const quint64 cheie = quint64(rand) * MaxColoane + quint64(coloana);
    const auto gasita = std::lower_bound(foaie_->chei.begin(), foaie_->chei.end(), cheie);
    return gasita != foaie_->chei.end() && *gasita == cheie ? foaie_->texte.Text(gasita - foaie_->chei.begin()) : QString();
}

void TCititorXls::Despacheteaza(const QByteArray& date)
{
    QDataStream intrare(date);
    qint32 cod = 0;
    quint32 foi = 0;
    intrare >> cod;
    if (cod != FREEXL_OK)
        Esec(cod);
    intrare >> foi;
    for (quint32 i = 0; i < foi && intrare.status() == QDataStream::Ok; ++i) {
        QString nume;
        intrare >> nume;
        nume_ << nume;
    }
    foi_.resize(nume_.size());
    for (TFoaie& foaie : foi_) {
        for (;;) {
            quint32 rand = sfarsitFoaie;
            quint16 coloana = 0;
            QString text;
            intrare >> rand;
            if (rand == sfarsitFoaie || intrare.status() != QDataStream::Ok)
                break;
            intrare >> coloana >> text;
            foaie.chei.push_back(quint64(rand) * MaxColoane + coloana);
            foaie.texte.Adauga(text);
            foaie.ultimulRand = int(rand);
            foaie.ultimaColoana = std::max(foaie.ultimaColoana, int(coloana));
        }
    }
    quint32 sfarsit = 0;
    intrare >> sfarsit;
    // Whatever the child's exit status says, only a complete account is accepted.
    if (intrare.status() != QDataStream::Ok || sfarsit != sfarsitRegistru)
        Esec(FREEXL_CRAFTED_FILE);
}

void TCititorXls::VerificaInainte() const
{
    QFile fisier(cale_);
    if (!fisier.open(QIODevice::ReadOnly))
        throw EroareCitire(cale_, QStringLiteral("fisierul nu exista sau nu poate fi deschis"));
    if (fisier.size() > MarimeMaxima)
        throw EroareCitire(cale_, QStringLiteral("fisierul depaseste 200 MB"));
    const QByteArray continut = fisier.readAll();
    const TFisierCompus compus(continut, cale_);
    const QList<QByteArray> fluxuri = compus.Fluxuri(u"Workbook") + compus.Fluxuri(u"Book");
    // A .xlsx saved with a password is an encrypted package inside a compound document.
    if (fluxuri.isEmpty() && compus.AreFlux(u"EncryptedPackage"))
        throw EroareCitire(cale_, QStringLiteral("registrul este protejat cu parola"));
    if (fluxuri.isEmpty())
        throw EroareCitire(cale_, QStringLiteral("nu este un registru Excel (.xls sau .xlsx)"));
    for (const QByteArray& flux : fluxuri) {
        const TLimiteXls limite(flux);
        if (limite.Criptat())
            throw EroareCitire(cale_, QStringLiteral("registrul este protejat cu parola"));
        if (limite.TextDepasit())
            throw EroareCitire(cale_, QStringLiteral("fisierul este deteriorat: un text trece de capatul inregistrarii sale"));
        if (limite.Celule() > CeluleMaxime)
            throw EroareCitire(cale_, QStringLiteral("foile de calcul declara mai mult de %1 de celule").arg(CeluleMaxime));
        if (limite.Zile() > ZileMaxime)
            throw EroareCitire(cale_, QStringLiteral("registrul are prea multe date calendaristice sau date in afara intervalului obisnuit"));
    }
}

void TCititorXls::Esec(int cod) const
{
    switch (cod) {
    case codParola:
        throw EroareCitire(cale_, QStringLiteral("registrul este protejat cu parola"));
    case codFaraFoi:
        throw EroareCitire(cale_, QStringLiteral("registrul nu are nicio foaie de calcul"));
    case FREEXL_FILE_NOT_FOUND:
        throw EroareCitire(cale_, QStringLiteral("fisierul nu exista sau nu poate fi deschis"));
    case FREEXL_INSUFFICIENT_MEMORY:
        throw EroareCitire(cale_, QStringLiteral("nu este destula memorie pentru citirea fisierului"));
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        throw EroareCitire(cale_, QStringLiteral("nu este un registru Excel (.xls sau .xlsx)"));
    case FREEXL_UNSUPPORTED_CHARSET:
    case FREEXL_INVALID_CHARACTER:
        throw EroareCitire(cale_, QStringLiteral("textele folosesc o codificare necunoscuta"));
    default:
        throw EroareCitire(cale_, QStringLiteral("fisierul este deteriorat (codul FreeXL %1)").arg(cod));
    }
}
