#include "import/FormatNumar.h"

#include <QDate>
#include <cmath>

namespace {

// A value as Excel keeps it: 15 significant decimal digits d0.d1d2... times 10^exponent.
struct TCifre {
    bool negativ = false;
    QByteArray cifre = "0";
    int exponent = 0;
};

constexpr int cifreSemnificative = 15;
// Serial of 1 January 10000: later values are not dates.
constexpr double serialMaxim = 2958466.0;
// Excel's own limit on the digits a format may ask for.
constexpr int cifreFormatMaxim = 30;

TCifre Descompune(double valoare)
{
    TCifre z;
    if (valoare == 0)
        return z;
    z.negativ = valoare < 0;
    const QByteArray text = QByteArray::number(std::fabs(valoare), 'e', cifreSemnificative - 1);
    const qsizetype e = text.indexOf('e');
    z.cifre = text.left(e);
    z.cifre.remove(1, 1);  // the decimal point
    z.exponent = text.mid(e + 1).toInt();
    while (z.cifre.size() > 1 && z.cifre.endsWith('0'))
        z.cifre.chop(1);
    return z;
}

bool EsteZero(const TCifre& z)
{
    return z.cifre.count('0') == z.cifre.size();
}

// Keeps the first `pastrate` digits, rounding half away from zero as Excel does.
void Rotunjeste(TCifre& z, int pastrate)
{
    if (pastrate >= z.cifre.size())
        return;
    if (pastrate < 0) {
        z.cifre = "0";
        return;
    }
    const bool inSus = z.cifre[pastrate] >= '5';
    z.cifre.truncate(pastrate);
    if (!inSus) {
        if (z.cifre.isEmpty())
            z.cifre = "0";
        return;
    }
    qsizetype i = z.cifre.size() - 1;
    while (i >= 0 && z.cifre[i] == '9')
        z.cifre[i--] = '0';
    if (i >= 0) {
        ++z.cifre[i];
    } else {
        z.cifre.prepend('1');
        ++z.exponent;
    }
}

// The digits before and after the decimal point, the fraction exactly `zecimale` long.
void Fixeaza(const TCifre& z, int zecimale, QByteArray& intreg, QByteArray& fractie)
{
    intreg.clear();
    fractie.clear();
    for (int pozitie = std::max(z.exponent, 0); pozitie >= -zecimale; --pozitie) {
        const int index = z.exponent - pozitie;
        const char cifra = index >= 0 && index < z.cifre.size() ? z.cifre[index] : '0';
        (pozitie >= 0 ? intreg : fractie).append(cifra);
    }
}

QString Grupeaza(const QByteArray& intreg)
{
    QString text;
    for (qsizetype i = 0; i < intreg.size(); ++i) {
        if (i > 0 && (intreg.size() - i) % 3 == 0)
            text += QLatin1Char('.');
        text += QLatin1Char(intreg[i]);
    }
    return text;
}

// "E+12", "E-05": the exponent as Excel writes it, at least two digits.
QString Exponent(int exponent)
{
    const QString semn = exponent < 0 ? QStringLiteral("-") : QStringLiteral("+");
    return QStringLiteral("E%1%2").arg(semn).arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
}

bool ContineUnul(const QString& text, const char* litere)
{
    for (const char* c = litere; *c; ++c) {
        if (text.contains(QLatin1Char(*c)))
            return true;
    }
    return false;
}

int NumarSubstituenti(QStringView text)
{
    int numar = 0;
    for (const QChar c : text)
        numar += c == u'0' || c == u'#' || c == u'?';
    return numar;
}

// The first section of a format code, lower case, without quoted literals, escaped
// characters, fill and padding characters and bracketed colours or conditions;
// elapsed-time brackets such as [h] keep their letters.
QString SectiuneCurata(const QString& cod)
{
    QString curat;
    for (qsizetype i = 0; i < cod.size(); ++i) {
        const QChar c = cod[i];
        if (c == u';')
            break;
        if (c == u'"') {
            const qsizetype sfarsit = cod.indexOf(u'"', i + 1);
            i = sfarsit < 0 ? cod.size() : sfarsit;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype sfarsit = cod.indexOf(u']', i + 1);
            const QString interior = cod.mid(i + 1, sfarsit < 0 ? -1 : sfarsit - i - 1).toLower();
            if (!interior.isEmpty() && interior.count(u'h') + interior.count(u'm') + interior.count(u's') == interior.size())
                curat += interior;
            i = sfarsit < 0 ? cod.size() : sfarsit;
        } else {
            curat += c.toLower();
        }
    }
    return curat.trimmed();
}

}

TFormatNumar::TFormatNumar(const QString& cod)
{
    const QString curat = SectiuneCurata(cod);
    secunde_ = curat.contains(u's');
    if (curat.isEmpty() || curat == u"general") {
        fel_ = TFel::General;
    } else if (ContineUnul(curat, "dy")) {
        fel_ = ContineUnul(curat, "hs") ? TFel::DataOra : TFel::Data;
    } else if (ContineUnul(curat, "hs")) {
        fel_ = TFel::Ora;
    } else if (NumarSubstituenti(curat) > 0) {
        const qsizetype e = curat.indexOf(u'e');
        const QStringView numar = QStringView(curat).left(e);
        const qsizetype punct = numar.indexOf(u'.');
        const QStringView intreg = numar.left(punct);
        zecimale_ = punct < 0 ? 0 : std::min(NumarSubstituenti(numar.mid(punct + 1)), cifreFormatMaxim);
        zerouriIntregi_ = int(std::min<qsizetype>(intreg.count(u'0'), cifreFormatMaxim));
        const qsizetype virgula = intreg.indexOf(u',');
        grupuri_ = virgula >= 0 && NumarSubstituenti(intreg.mid(virgula)) > 0;
        fel_ = e >= 0 ? TFel::Stiintific : curat.contains(u'%') ? TFel::Procent : TFel::Fix;
    }
}

TFormatNumar TFormatNumar::Predefinit(int id)
{
    switch (id) {
    case 1: return TFormatNumar(QStringLiteral("0"));
    case 2: return TFormatNumar(QStringLiteral("0.00"));
    case 3: case 37: case 38: return TFormatNumar(QStringLiteral("#,##0"));
    case 4: case 39: case 40: return TFormatNumar(QStringLiteral("#,##0.00"));
    case 9: return TFormatNumar(QStringLiteral("0%"));
    case 10: return TFormatNumar(QStringLiteral("0.00%"));
    case 11: return TFormatNumar(QStringLiteral("0.00E+00"));
    case 48: return TFormatNumar(QStringLiteral("##0.0E+0"));
    case 18: case 20: return TFormatNumar(QStringLiteral("h:mm"));
    case 19: case 21: case 46: return TFormatNumar(QStringLiteral("h:mm:ss"));
    case 45: case 47: return TFormatNumar(QStringLiteral("mm:ss"));
    case 22: return TFormatNumar(QStringLiteral("d.m.yyyy h:mm"));
    default:
        // 14 to 17 and the regional date formats 27 to 36 and 50 to 58.
        if ((id >= 14 && id <= 17) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
            return TFormatNumar(QStringLiteral("d.m.yyyy"));
        return TFormatNumar();
    }
}

QString TFormatNumar::Text(double valoare, bool sistem1904) const
{
    const double afisat = fel_ == TFel::Procent ? valoare * 100 : valoare;
    if (!std::isfinite(afisat))
        return QStringLiteral("#NUM!");
    switch (fel_) {
    case TFel::General: return General(valoare);
    case TFel::Fix: return TextFix(valoare);
    case TFel::Procent: return TextFix(afisat) + QLatin1Char('%');
    case TFel::Stiintific: return TextStiintific(valoare);
    case TFel::Data:
    case TFel::Ora:
    case TFel::DataOra: return TextCalendar(valoare, sistem1904);
    }
    return {};
}

QString TFormatNumar::General(double valoare)
{
    if (!std::isfinite(valoare))
        return QStringLiteral("#NUM!");
    const TCifre z = Descompune(valoare);
    const QString semn = z.negativ ? QStringLiteral("-") : QString();
    if (z.exponent >= cifreSemnificative || z.exponent < -9) {
        QString text = semn + QLatin1Char(z.cifre[0]);
        if (z.cifre.size() > 1)
            text += QLatin1Char(',') + QString::fromLatin1(z.cifre.mid(1));
        return text + Exponent(z.exponent);
    }
    QByteArray intreg;
    QByteArray fractie;
    Fixeaza(z, std::max<int>(0, int(z.cifre.size()) - 1 - z.exponent), intreg, fractie);
    return semn + QString::fromLatin1(intreg) + (fractie.isEmpty() ? QString() : QLatin1Char(',') + QString::fromLatin1(fractie));
}

QString TFormatNumar::TextFix(double valoare) const
{
    TCifre z = Descompune(valoare);
    Rotunjeste(z, z.exponent + zecimale_ + 1);
    QByteArray intreg;
    QByteArray fractie;
    Fixeaza(z, zecimale_, intreg, fractie);
    while (intreg.size() > zerouriIntregi_ && intreg.startsWith('0'))
        intreg.remove(0, 1);
    while (intreg.size() < zerouriIntregi_)
        intreg.prepend('0');
    QString text = grupuri_ ? Grupeaza(intreg) : QString::fromLatin1(intreg);
    if (!fractie.isEmpty())
        text += QLatin1Char(',') + QString::fromLatin1(fractie);
    return z.negativ && !EsteZero(z) ? QLatin1Char('-') + text : text;
}

QString TFormatNumar::TextStiintific(double valoare) const
{
    TCifre z = Descompune(valoare);
    Rotunjeste(z, zecimale_ + 1);
    const int exponent = EsteZero(z) ? 0 : z.exponent;
    z.exponent = 0;
    QByteArray intreg;
    QByteArray fractie;
    Fixeaza(z, zecimale_, intreg, fractie);
    QString text = z.negativ ? QStringLiteral("-") : QString();
    text += QString::fromLatin1(intreg);
    if (!fractie.isEmpty())
        text += QLatin1Char(',') + QString::fromLatin1(fractie);
    return text + Exponent(exponent);
}

QString TFormatNumar::TextCalendar(double valoare, bool sistem1904) const
{
    if (!(valoare >= 0 && valoare < serialMaxim))
        return QStringLiteral("########");
    const qint64 secundeTotale = std::llround(valoare * 86400.0);
    const qint64 zile = secundeTotale / 86400;
    const int secunde = int(secundeTotale % 86400);
    const QString ora = TextOra(secunde / 3600, secunde / 60 % 60, secunde % 60, secunde_);
    if (fel_ == TFel::Ora)
        return ora;
    QString data;
    if (sistem1904) {
        const QDate d = QDate(1904, 1, 1).addDays(zile);
        data = TextData(d.year(), d.month(), d.day());
    } else if (zile == 0) {
        data = TextData(1900, 1, 0);  // Excel shows serial 0 as the day before 1 January 1900
    } else if (zile == 60) {
        data = TextData(1900, 2, 29);  // the day Excel keeps from Lotus 1-2-3's leap-year error
    } else {
        const QDate d = QDate(1899, 12, zile < 60 ? 31 : 30).addDays(zile);
        data = TextData(d.year(), d.month(), d.day());
    }
    return fel_ == TFel::DataOra ? data + QLatin1Char(' ') + ora : data;
}

QString TFormatNumar::TextData(int an, int luna, int zi)
{
    return QStringLiteral("%1.%2.%3")
        .arg(zi, 2, 10, QLatin1Char('0'))
        .arg(luna, 2, 10, QLatin1Char('0'))
        .arg(an, 4, 10, QLatin1Char('0'));
}

QString TFormatNumar::TextOra(int ora, int minut, int secunda, bool cuSecunde)
{
    QString text = QStringLiteral("%1:%2").arg(ora, 2, 10, QLatin1Char('0')).arg(minut, 2, 10, QLatin1Char('0'));
    if (cuSecunde)
        text += QStringLiteral(":%1").arg(secunda, 2, 10, QLatin1Char('0'));
    return text;
}
