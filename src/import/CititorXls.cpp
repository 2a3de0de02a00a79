#include "import/CititorXls.h"

#include "import/FisierCompus.h"
#include "import/FormatNumar.h"
#include "import/LimiteXls.h"

#include <QFile>
#include <freexl.h>

namespace {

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

}

void TCititorXls::TInchide::operator()(const void* registru) const
{
    freexl_close(registru);
}

TCititorXls::TCititorXls(const QString& cale) : cale_(cale)
{
    VerificaInainte();
    const void* registru = nullptr;
    const int cod = freexl_open(QFile::encodeName(cale_).constData(), &registru);
    registru_.reset(registru);  // FreeXL wants its handle closed even after a failure
    if (cod != FREEXL_OK)
        Esec(cod);
    unsigned int parola = 0;
    unsigned int foi = 0;
    if (freexl_get_info(registru, FREEXL_BIFF_PASSWORD, &parola) != FREEXL_OK
        || freexl_get_info(registru, FREEXL_BIFF_SHEET_COUNT, &foi) != FREEXL_OK)
        Esec(FREEXL_CRAFTED_FILE);
    if (parola == FREEXL_BIFF_OBFUSCATED)
        throw EroareCitire(cale_, QStringLiteral("registrul este protejat cu parola"));
    if (foi == 0)
        throw EroareCitire(cale_, QStringLiteral("registrul nu are nicio foaie de calcul"));
    for (unsigned int i = 0; i < foi && i <= 0xFFFF; ++i) {
        const char* nume = nullptr;
        if (freexl_get_worksheet_name(registru, static_cast<unsigned short>(i), &nume) != FREEXL_OK || !nume)
            Esec(FREEXL_CRAFTED_FILE);
        nume_ << QString::fromUtf8(nume);
    }
}

void TCititorXls::AlegeFoaia(int index)
{
    if (index < 0 || index >= nume_.size())
        throw EroareCitire(cale_, QStringLiteral("registrul nu are foaia cu numarul %1").arg(index + 1));
    ultimulRand_ = -1;
    ultimaColoana_ = -1;
    unsigned int randuri = 0;
    unsigned short coloane = 0;
    int cod = freexl_select_active_worksheet(registru_.get(), static_cast<unsigned short>(index));
    if (cod == FREEXL_OK)
        cod = freexl_worksheet_dimensions(registru_.get(), &randuri, &coloane);
    if (cod != FREEXL_OK)
        Esec(cod);
    // FreeXL's dimensions may take in cells without any text: the used range is what shows.
    const int randuriCitite = int(std::min<unsigned int>(randuri, MaxRanduri));
    const int coloaneCitite = std::min<int>(coloane, MaxColoane);
    for (int rand = 0; rand < randuriCitite; ++rand) {
        for (int coloana = 0; coloana < coloaneCitite; ++coloana) {
            FreeXL_CellValue valoare{};
            if (freexl_get_cell_value(registru_.get(), unsigned(rand), static_cast<unsigned short>(coloana), &valoare) != FREEXL_OK
                || valoare.type == FREEXL_CELL_NULL)
                continue;
            const bool text = valoare.type == FREEXL_CELL_TEXT || valoare.type == FREEXL_CELL_SST_TEXT;
            if (!text || !CurataText(QString::fromUtf8(valoare.value.text_value)).isEmpty()) {
                ultimulRand_ = rand;
                ultimaColoana_ = std::max(ultimaColoana_, coloana);
            }
        }
    }
}

QString TCititorXls::TextAfisat(int rand, int coloana) const
{
    FreeXL_CellValue valoare{};
    if (freexl_get_cell_value(registru_.get(), unsigned(rand), static_cast<unsigned short>(coloana), &valoare) != FREEXL_OK)
        return {};
    switch (valoare.type) {
    case FREEXL_CELL_INT: return QString::number(valoare.value.int_value);
    case FREEXL_CELL_DOUBLE: return TFormatNumar::General(valoare.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return QString::fromUtf8(valoare.value.text_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return TextCalendar(valoare.value.text_value);
    default: return {};
    }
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
    if (fluxuri.isEmpty())
        throw EroareCitire(cale_, QStringLiteral("nu este un registru Excel (.xls sau .xlsx)"));
    for (const QByteArray& flux : fluxuri) {
        const TLimiteXls limite(flux);
        if (limite.Criptat())
            throw EroareCitire(cale_, QStringLiteral("registrul este protejat cu parola"));
        if (limite.Celule() > CeluleMaxime)
            throw EroareCitire(cale_, QStringLiteral("foile de calcul declara mai mult de %1 de celule").arg(CeluleMaxime));
        if (limite.Zile() > ZileMaxime)
            throw EroareCitire(cale_, QStringLiteral("registrul are prea multe date calendaristice sau date in afara intervalului obisnuit"));
    }
}

void TCititorXls::Esec(int cod) const
{
    switch (cod) {
    case FREEXL_FILE_NOT_FOUND:
        throw EroareCitire(cale_, QStringLiteral("fisierul nu exista sau nu poate fi deschis"));
    case FREEXL_INSUFFICIENT_MEMORY:
        throw EroareCitire(cale_, QStringLiteral("nu este destula memorie"));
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
