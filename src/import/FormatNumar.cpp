/*
 * Renders a cell value as text through a spreadsheet number format code, using a comma for
 * decimals, a dot between thousands and Romanian month and day names. TFormatNumar keeps the
 * parsed code in a shared TCod, or none for General. TCod splits the code at its semicolons into
 * sections, and CitesteSectiune turns each section into a list of typed elements plus flags. Text
 * picks a section by condition, sign or zero and hands the value to it. Date and time sections go
 * through TextCalendar; the rest go through TextNumar, which works on the 15 significant decimal
 * digits from Descompune and rounds them with Rotunjeste.
 */
#include "import/FormatNumar.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A value as Excel keeps it: 15 significant decimal digits d0.d1d2... times 10^exponent.
struct TCifre {
    bool negativ = false;
    // The digits carry no point and, after Descompune, no trailing zeros; the default "0" with
    // exponent 0 stands for zero.
    QByteArray cifre = "0";
    int exponent = 0;
};

constexpr int cifreSemnificative = 15;
// Serial of 1 January 10000: later values are not dates.
constexpr double serialMaxim = 2958466.0;
// Excel's own limit on the digits a format may ask for.
constexpr int cifreFormatMaxim = 30;
// Fractions look for denominators of at most this many digits, as spreadsheets do.
constexpr int cifreNumitorMaxime = 3;

// Shown in place of a date or time for serials the calendar cannot hold.
const QString diezuri = QStringLiteral("########");

const char16_t* const luni[] = {u"ianuarie", u"februarie", u"martie", u"aprilie", u"mai", u"iunie",
                                u"iulie", u"august", u"septembrie", u"octombrie", u"noiembrie", u"decembrie"};
// Indexed from Monday, matching QDate::dayOfWeek() minus one.
const char16_t* const zile[] = {u"luni", u"marți", u"miercuri", u"joi", u"vineri", u"sâmbătă", u"duminică"};

TCifre Descompune(double valoare)
{
    TCifre z;
    if (valoare == 0)
        return z;
    z.negativ = valoare < 0;
    // The magnitude is formatted with 14 digits after the point in exponent form, so 1234.5 gives
    // "1.23450000000000e+03". That yields the digits "12345" once the point and trailing zeros go,
    // and exponent 3. Zero, negative zero included, returns early with the default digits and is
    // never negative.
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
    // Nothing is cut when every digit is kept. A negative count means the value lies below the
    // last kept place, so it becomes zero.
    if (pastrate >= z.cifre.size())
        return;
    if (pastrate < 0) {
        z.cifre = "0";
        return;
    }
    // Only the first dropped digit decides: "12345" (1234.5) keeping 4 digits sees '5' and gives
    // "1235".
    const bool inSus = z.cifre[pastrate] >= '5';
    z.cifre.truncate(pastrate);
    if (!inSus) {
        if (z.cifre.isEmpty())
            z.cifre = "0";
        return;
    }
    // The carry turns trailing nines into zeros. If every kept digit was a nine, a 1 goes in front
    // and the exponent grows: "999" keeping 2 becomes "100" with the exponent one higher. Keeping
    // 0 digits of 0.5 ("5", exponent -1) gives "1" with exponent 0.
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
    // Walks the places from the highest whole place (or the units, when below 1) down to the last
    // decimal; places outside the digits are zeros. "12345" with exponent 3 and 2 decimals gives
    // "1234" and "50". "5" with exponent -2 gives "0" and "05".
    for (int pozitie = std::max(z.exponent, 0); pozitie >= -zecimale; --pozitie) {
        const int index = z.exponent - pozitie;
        const char cifra = index >= 0 && index < z.cifre.size() ? z.cifre[index] : '0';
        (pozitie >= 0 ? intreg : fractie).append(cifra);
    }
}

// "1234567" as "1.234.567"; leading blanks stay in front.
QString Grupeaza(const QString& intreg)
{
    qsizetype inceput = 0;
    // Blanks from ? placeholders are skipped, so dots fall only between digits, counted from the
    // right: seven digits get dots before the 2nd and 5th.
    while (inceput < intreg.size() && !intreg[inceput].isDigit())
        ++inceput;
    QString text = intreg.left(inceput);
    const qsizetype cifre = intreg.size() - inceput;
    for (qsizetype i = 0; i < cifre; ++i) {
        if (i > 0 && (cifre - i) % 3 == 0)
            text += QLatin1Char('.');
        text += intreg[inceput + i];
    }
    return text;
}

// "E+12", "E-05": the exponent as the General format writes it, at least two digits.
QString Exponent(int exponent)
{
    const QString semn = exponent < 0 ? QStringLiteral("-") : QStringLiteral("+");
    // -5 gives "E-05" and 123 gives "E+123".
    return QStringLiteral("E%1%2").arg(semn).arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
}

// Intreg, Zecimala, Numarator, Numitor and CifraExponent each hold one placeholder. OreScurse,
// MinuteScurse and SecundeScurse are bracketed elapsed times such as [h].
enum class TTip : quint8 {
    Literal, General, Intreg, Virgula, Zecimala, Exponent, CifraExponent, Numarator, Bara, Numitor,
    Zi, Luna, An, Ora, Minut, Secunda, FractiuneSecunda, AmPm, OreScurse, MinuteScurse, SecundeScurse,
};

struct TElement {
    TTip tip;
    QString text;  // a literal, a digit placeholder (0 # ?) or a token as written
};

bool EsteSubstituent(QChar c)
{
    return c == u'0' || c == u'#' || c == u'?';
}

// Fills digit placeholders from the right with `cifre`; the leftmost takes any
// digits left over. Places without a digit show "0" for 0, a blank for ?, nothing for #.
std::vector<QString> UmpleDinDreapta(const std::vector<QChar>& substituenti, const QString& cifre)
{
    // Placeholders "#0" with "7" give "" and "7". "00" with "12345" gives "1234" and "5", the
    // leftmost place taking the surplus "123". "0" with no digits gives "0".
    std::vector<QString> texte(substituenti.size());
    const qsizetype n = qsizetype(substituenti.size());
    for (qsizetype k = 0; k < n; ++k) {
        const qsizetype index = n - 1 - k;
        const QChar s = substituenti[index];
        if (k < cifre.size())
            texte[index] = cifre[cifre.size() - 1 - k];
        else
            texte[index] = s == u'0' ? QStringLiteral("0") : s == u'?' ? QStringLiteral(" ") : QString();
    }
    if (n > 0 && cifre.size() > n)
        texte[0].prepend(cifre.left(cifre.size() - n));
    return texte;
}

}

struct TFormatNumar::TCod {
    struct TSectiune {
        std::vector<TElement> elemente;
        // Set by EsteCalendar before parsing; it decides whether letters such as d or m are date
        // fields or literals.
        bool calendar = false;
        bool grupuri = false;
        bool stiintific = false;
        bool fractie = false;
        bool ampm = false;
        int scalare = 0;       // thousands taken off by commas after the digits
        // Each % multiplies the value by 100 before formatting.
        int procente = 0;
        // The digits written after the bar, as 16 in "# ?/16"; 0 means the denominator is searched
        // for.
        int numitorFix = 0;
        // Decimal places of the seconds, from 0 to 3.
        int zecimaleSecunde = 0;
        // Set only when a bracketed condition such as [>=100] parses; the operator text is kept as
        // written.
        bool areConditie = false;
        QString operatorConditie;
        double valoareConditie = 0;

        bool Indeplineste(double v) const;
        QString Text(double valoare, bool cuSemn, bool sistem1904) const;
        QString TextCalendar(double valoare, bool sistem1904) const;
        QString TextNumar(double valoare, bool cuSemn) const;
        int Numar(TTip tip) const;
        std::vector<QChar> Substituenti(TTip tip) const;
    };

    // Never empty, since Sectiuni always yields at least one section, which may be empty.
    std::vector<TSectiune> sectiuni;

    explicit TCod(const QString& cod);
    static TSectiune CitesteSectiune(const QString& text);
    static bool EsteCalendar(const QString& text);
    static void CitesteParanteza(const QString& interior, TSectiune& s);
};

namespace {

// The sections of a code, split at the semicolons outside quotes, escapes and brackets.
QStringList Sectiuni(const QString& cod)
{
    QStringList sectiuni;
    QString curenta;
    // Quoted text and bracketed codes are copied whole, and the character after \, _ or * is taken
    // as is. So "0;\"a;b\"" splits into "0" and "\"a;b\"". An unclosed quote or bracket runs to
    // the end. The pieces keep their quotes and brackets for CitesteSectiune.
    for (qsizetype i = 0; i < cod.size(); ++i) {
        const QChar c = cod[i];
        if (c == u';') {
            sectiuni << curenta;
            curenta.clear();
            continue;
        }
        curenta += c;
        const QChar sfarsit = c == u'"' ? u'"' : c == u'[' ? u']' : QChar();
        if (c == u'\\' || c == u'_' || c == u'*') {
            if (i + 1 < cod.size())
                curenta += cod[++i];
        } else if (!sfarsit.isNull()) {
            const qsizetype j = cod.indexOf(sfarsit, i + 1);
            const qsizetype capat = j < 0 ? cod.size() - 1 : j;
            curenta += cod.mid(i + 1, capat - i);
            i = capat;
        }
    }
    sectiuni << curenta;
    return sectiuni;
}

}

TFormatNumar::TCod::TCod(const QString& cod)
{
    // A trailing semicolon leaves an empty last section: "0;" gives "0" and "".
    const QStringList texte = Sectiuni(cod);
    for (const QString& text : texte)
        sectiuni.push_back(CitesteSectiune(text));
}

bool TFormatNumar::TCod::EsteCalendar(const QString& text)
{
    // Any d, y, h, s or m outside quotes, escapes and brackets makes the section a date or time
    // one. So does a bracket of one repeated h, m or s, such as [hh], while [Red] or [$lei-418] do
    // not.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i].toLower();
        if (c == u'"') {
            const qsizetype j = text.indexOf(u'"', i + 1);
            i = j < 0 ? text.size() : j;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype j = text.indexOf(u']', i + 1);
            const QString interior = text.mid(i + 1, j < 0 ? -1 : j - i - 1).toLower();
            if (!interior.isEmpty() && (interior.count(u'h') == interior.size() || interior.count(u'm') == interior.size()
                                        || interior.count(u's') == interior.size()))
                return true;
            i = j < 0 ? text.size() : j;
        } else if (text.mid(i, 7).compare(u"general", Qt::CaseInsensitive) == 0) {
            i += 6;
        } else if (c == u'd' || c == u'y' || c == u'h' || c == u's' || c == u'm') {
            return true;
        }
    }
    return false;
}

void TFormatNumar::TCod::CitesteParanteza(const QString& interior, TSectiune& s)
{
    const QString mic = interior.toLower();
    const QChar prima = mic.isEmpty() ? QChar() : mic[0];
    // For [h], [mm] or [ss] the lowercased text is kept, so its length later sets the minimum
    // width.
    if (!mic.isEmpty() && mic.count(prima) == mic.size() && (prima == u'h' || prima == u'm' || prima == u's')) {
        s.elemente.push_back({prima == u'h' ? TTip::OreScurse : prima == u'm' ? TTip::MinuteScurse : TTip::SecundeScurse, mic});
    } else if (prima == u'$') {
        // [$lei-418]: a currency symbol before the language code.
        const QString simbol = interior.mid(1).section(u'-', 0, 0);
        // "[$-418]" has no symbol and adds nothing.
        if (!simbol.isEmpty())
            s.elemente.push_back({TTip::Literal, simbol});
    } else if (prima == u'<' || prima == u'>' || prima == u'=') {
        // The run of <, > and = is the operator and the rest is the number, so "<=100" gives "<="
        // and 100. A number that does not parse leaves the section without a condition.
        qsizetype lungime = 1;
        while (lungime < interior.size() && QStringView(u"<>=").contains(interior[lungime]))
            ++lungime;
        bool corect = false;
        const double valoare = interior.mid(lungime).trimmed().toDouble(&corect);
        if (corect) {
            s.areConditie = true;
            s.operatorConditie = interior.left(lungime);
            s.valoareConditie = valoare;
        }
    }
    // Colours and other bracketed codes do not change the text.
}

// Parses one section character by character into elements. A comma after a digit place groups
// thousands when a placeholder follows it before the point, as in "#,##0". It divides by 1000 for
// each comma not followed by a placeholder, as in "0,," (a million). A comma after the point
// followed by a placeholder does neither, and a comma before any digit place stays a literal.
TFormatNumar::TCod::TSectiune TFormatNumar::TCod::CitesteSectiune(const QString& text)
{
    TSectiune s;
    s.calendar = EsteCalendar(text);
    // Once past the point, the exponent mark or the bar, placeholders become decimals, exponent
    // digits or denominator digits, the bar taking precedence over the exponent and the exponent
    // over the point.
    bool dupaVirgula = false;
    bool dupaExponent = false;
    bool dupaBara = false;
    // Neighbouring literal characters merge into one element.
    const auto literal = [&s](const QString& t) {
        if (!s.elemente.empty() && s.elemente.back().tip == TTip::Literal)
            s.elemente.back().text += t;
        else
            s.elemente.push_back({TTip::Literal, t});
    };
    // True when any element of the given type was added anywhere before.
    const auto cifre = [&s](TTip tip) {
        for (auto e = s.elemente.rbegin(); e != s.elemente.rend(); ++e) {
            if (e->tip == tip)
                return true;
        }
        return false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar mic = c.toLower();
        const QChar urmator = i + 1 < text.size() ? text[i + 1] : QChar();
        qsizetype sir = 1;  // how many equal letters follow, this one included
        while (i + sir < text.size() && text[i + sir].toLower() == mic)
            ++sir;
        if (c == u'"') {
            const qsizetype j = text.indexOf(u'"', i + 1);
            literal(text.mid(i + 1, (j < 0 ? text.size() : j) - i - 1));
            i = j < 0 ? text.size() : j;
        } else if (c == u'\\') {
            if (i + 1 < text.size())
                literal(text.mid(++i, 1));
        } else if (c == u'_') {
            // The character after _ becomes one blank; * and its character are dropped.
            literal(QStringLiteral(" "));
            ++i;
        } else if (c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype j = text.indexOf(u']', i + 1);
            CitesteParanteza(text.mid(i + 1, (j < 0 ? text.size() : j) - i - 1), s);
            i = j < 0 ? text.size() : j;
        } else if (text.mid(i, 7).compare(u"general", Qt::CaseInsensitive) == 0) {
            s.elemente.push_back({TTip::General, {}});
            i += 6;
        } else if (c == u'@') {
            s.elemente.push_back({TTip::General, {}});
        } else if (s.calendar) {
            // A run of one letter is one field: "mmm" becomes a single month element with text
            // "mmm", and its length later picks the form.
            if (mic == u'd' || mic == u'y' || mic == u'h' || mic == u's' || mic == u'm') {
                const TTip tip = mic == u'd' ? TTip::Zi : mic == u'y' ? TTip::An : mic == u'h' ? TTip::Ora
                               : mic == u's' ? TTip::Secunda : TTip::Luna;
                s.elemente.push_back({tip, text.mid(i, sir).toLower()});
                i += sir - 1;
            } else if (text.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0) {
                s.elemente.push_back({TTip::AmPm, QStringLiteral("am/pm")});
                s.ampm = true;
                i += 4;
            } else if (text.mid(i, 3).compare(u"a/p", Qt::CaseInsensitive) == 0) {
                s.elemente.push_back({TTip::AmPm, QStringLiteral("a/p")});
                s.ampm = true;
                i += 2;
            } else if (c == u'.' && urmator == u'0' && cifre(TTip::Secunda)) {
                qsizetype zerouri = 0;
                while (i + 1 + zerouri < text.size() && text[i + 1 + zerouri] == u'0')
                    ++zerouri;
                s.zecimaleSecunde = int(std::min<qsizetype>(zerouri, 3));
                s.elemente.push_back({TTip::FractiuneSecunda, QString(s.zecimaleSecunde, u'0')});
                i += zerouri;
            } else {
                // The date separator shows as the Romanian one.
                literal(c == u'/' ? QStringLiteral(".") : QString(c));
            }
        } else if (EsteSubstituent(c)) {
            s.elemente.push_back({dupaBara ? TTip::Numitor : dupaExponent ? TTip::CifraExponent
                                  : dupaVirgula                  ? TTip::Zecimala
                                                                 : TTip::Intreg,
                                  QString(c)});
        } else if (dupaBara && c.isDigit()) {
            // A fixed denominator shows as written.
            s.numitorFix = std::min(s.numitorFix * 10 + c.digitValue(), 99999);
            // numitorFix builds 16 from '1' then '6', capped at 99999.
            literal(QString(c));
        } else if (c == u'.' && !dupaVirgula && !dupaExponent && !dupaBara) {
            // Only the first point outside an exponent or fraction is the decimal point; any other
            // point falls through to a literal.
            s.elemente.push_back({TTip::Virgula, {}});
            dupaVirgula = true;
        } else if (c == u',' && (cifre(TTip::Intreg) || cifre(TTip::Zecimala))) {
            // Between digits a comma groups thousands; after them each one divides by 1000.
            if (EsteSubstituent(urmator) && !dupaVirgula)
                s.grupuri = true;
            else if (!EsteSubstituent(urmator))
                ++s.scalare;
        } else if (c == u'%') {
            // Each % both scales the value and shows a percent sign.
            ++s.procente;
            literal(QStringLiteral("%"));
        } else if (mic == u'e' && (urmator == u'+' || urmator == u'-') && !dupaExponent) {
            // The element keeps the sign as written, which later decides whether a plus shows.
            s.stiintific = true;
            dupaExponent = true;
            s.elemente.push_back({TTip::Exponent, QStringLiteral("E") + urmator});
            ++i;
        } else if (c == u'/' && cifre(TTip::Intreg) && !dupaBara) {
            // A bar counts only after integer placeholders, so "?/?" and "# ?/?" are fractions. In
            // "# ?/?" the ? before the bar becomes the numerator, and the literal blank stops the
            // walk, so # stays the whole part.
            s.fractie = true;
            dupaBara = true;
            // The placeholders just before the bar are the numerator.
            for (auto e = s.elemente.rbegin(); e != s.elemente.rend() && e->tip == TTip::Intreg; ++e)
                e->tip = TTip::Numarator;
            s.elemente.push_back({TTip::Bara, QStringLiteral("/")});
        } else {
            literal(QString(c));
        }
    }
    // "m" right after hours or right before seconds means minutes.
    for (size_t i = 0; i < s.elemente.size(); ++i) {
        TElement& e = s.elemente[i];
        // Runs of three or more m are always months.
        if (e.tip != TTip::Luna || e.text.size() > 2)
            continue;
        const auto vecin = [&s](size_t start, int pas) {
            for (auto j = qsizetype(start) + pas; j >= 0 && j < qsizetype(s.elemente.size()); j += pas) {
                if (s.elemente[j].tip != TTip::Literal)
                    return s.elemente[j].tip;
            }
            return TTip::Literal;
        };
        // The nearest non-literal element on each side decides. In "dd.mm.yyyy hh:mm" the first mm
        // stays a month, and the second, after hh, becomes minutes.
        const TTip inainte = vecin(i, -1);
        const TTip dupa = vecin(i, 1);
        if (inainte == TTip::Ora || inainte == TTip::OreScurse || dupa == TTip::Secunda || dupa == TTip::SecundeScurse)
            e.tip = TTip::Minut;
    }
    return s;
}

bool TFormatNumar::TCod::TSectiune::Indeplineste(double v) const
{
    const QString& o = operatorConditie;
    const double x = valoareConditie;
    // Any operator text other than <, <=, >, >= and <> tests equality, so "=" and runs such as
    // "=>" both compare with ==.
    return o == u"<" ? v < x : o == u"<=" ? v <= x : o == u">" ? v > x : o == u">=" ? v >= x
         : o == u"<>" ? v != x : v == x;
}

int TFormatNumar::TCod::TSectiune::Numar(TTip tip) const
{
    return int(std::count_if(elemente.begin(), elemente.end(), [tip](const TElement& e) { return e.tip == tip; }));
}

std::vector<QChar> TFormatNumar::TCod::TSectiune::Substituenti(TTip tip) const
{
    // The first character of each placeholder of the type, in code order.
    std::vector<QChar> substituenti;
    for (const TElement& e : elemente) {
        if (e.tip == tip)
            substituenti.push_back(e.text[0]);
    }
    return substituenti;
}

QString TFormatNumar::TCod::TSectiune::Text(double valoare, bool cuSemn, bool sistem1904) const
{
    return calendar ? TextCalendar(valoare, sistem1904) : TextNumar(valoare, cuSemn);
}

QString TFormatNumar::TCod::TSectiune::TextCalendar(double valoare, bool sistem1904) const
{
    // Written as a negated test so NaN also gives the hashes; negative serials and those from 1
    // January 10000 on are not dates.
    if (!(valoare >= 0 && valoare < serialMaxim))
        return diezuri;
    qint64 unitatiSecunda = 1;
    for (int i = 0; i < zecimaleSecunde; ++i)
        unitatiSecunda *= 10;
    // The value is rounded once, in units of the shown fraction of a second. So 0.999999 of a day
    // with "hh:mm:ss" becomes 86400 seconds, the next day at 00:00:00, not 60 seconds.
    const qint64 unitati = std::llround(valoare * 86400.0 * double(unitatiSecunda));
    const qint64 secundeTotale = unitati / unitatiSecunda;
    const qint64 numarZile = secundeTotale / 86400;
    const int secunde = int(secundeTotale % 86400);
    QDate data;
    int zi = 0;
    int luna = 1;
    int an = 1900;
    if (sistem1904) {
        // The 1904 system counts from 1 January 1904 with no gap.
        data = QDate(1904, 1, 1).addDays(numarZile);
    } else if (numarZile == 0) {
        zi = 0;  // Excel shows serial 0 as the day before 1 January 1900
    } else if (numarZile == 60) {
        zi = 29;  // the day Excel keeps from Lotus 1-2-3's leap-year error
        luna = 2;
    } else {
        // Serials below 60 count from 31 December 1899, so 1 is 1 January 1900. From 61 on they
        // count from 30 December, so 61 is 1 March and the extra 29 February takes no real date.
        data = QDate(1899, 12, numarZile < 60 ? 31 : 30).addDays(numarZile);
    }
    // For serials 0 and 60 no date exists, and the values set above stay: year 1900, month 1 or 2.
    if (data.isValid()) {
        zi = data.day();
        luna = data.month();
        an = data.year();
    }
    // Excel's calendar has 1 January 1900 on a Sunday.
    const int ziSaptamana = data.isValid() && (sistem1904 || numarZile > 60) ? data.dayOfWeek() - 1 : int((numarZile + 5) % 7);
    const int ora = secunde / 3600;
    // A single letter shows at least one digit and a longer run at least two: 5 minutes give "5"
    // or "05".
    const auto doua = [](qint64 n, qsizetype lungime) { return QStringLiteral("%1").arg(n, lungime >= 2 ? 2 : 1, 10, QLatin1Char('0')); };
    QString text;
    for (const TElement& e : elemente) {
        const qsizetype n = e.text.size();
        const int latime = int(std::min<qsizetype>(n, cifreFormatMaxim));
        switch (e.tip) {
        case TTip::Zi:
            // d and dd give the day number, ddd the first three letters of the weekday name, and
            // dddd or longer the whole name.
            text += n <= 2 ? doua(zi, n) : n == 3 ? QString::fromUtf16(zile[ziSaptamana]).left(3) : QString::fromUtf16(zile[ziSaptamana]);
            break;
        case TTip::Luna:
            // mmm gives three letters, mmmm the whole name, and mmmmm or longer only the first
            // letter.
            text += n <= 2 ? doua(luna, n) : n == 3 ? QString::fromUtf16(luni[luna - 1]).left(3)
                  : n == 4 ? QString::fromUtf16(luni[luna - 1]) : QString::fromUtf16(luni[luna - 1]).left(1);
            break;
        case TTip::An:
            // y and yy show two digits and longer runs show four: 2024 gives "24" or "2024".
            text += n <= 2 ? doua(an % 100, 2) : QStringLiteral("%1").arg(an, 4, 10, QLatin1Char('0'));
            break;
        case TTip::Ora:
            // With AM/PM present, hours run 12, 1, …, 11, so 0:30 shows hour 12 and 13:00 shows 1.
            text += doua(ampm ? (ora % 12 == 0 ? 12 : ora % 12) : ora, n);
            break;
        case TTip::Minut: text += doua(secunde / 60 % 60, n); break;
        case TTip::Secunda: text += doua(secunde % 60, n); break;
        case TTip::FractiuneSecunda:
            // The remainder of the rounded units: 1.5 seconds with ".0" makes 15 units, shown as
            // second 1 and ",5".
            text += QLatin1Char(',') + QStringLiteral("%1").arg(unitati % unitatiSecunda, zecimaleSecunde, 10, QLatin1Char('0'));
            break;
        case TTip::AmPm:
            text += e.text == u"a/p" ? (ora < 12 ? QStringLiteral("a") : QStringLiteral("p"))
                                     : (ora < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
            break;
        // Elapsed fields count from serial 0, days included, padded to the length of the bracket
        // text: 1.5 days in [h] give 36.
        case TTip::OreScurse: text += QStringLiteral("%1").arg(secundeTotale / 3600, latime, 10, QLatin1Char('0')); break;
        case TTip::MinuteScurse: text += QStringLiteral("%1").arg(secundeTotale / 60, latime, 10, QLatin1Char('0')); break;
        case TTip::SecundeScurse: text += QStringLiteral("%1").arg(secundeTotale, latime, 10, QLatin1Char('0')); break;
        case TTip::General: text += TFormatNumar::General(valoare); break;
        default: text += e.text; break;
        }
    }
    return text;
}

QString TFormatNumar::TCod::TSectiune::TextNumar(double valoare, bool cuSemn) const
{
    // With cuSemn false only the magnitude is formatted, and no minus is added at the end, because
    // the chosen section writes its own sign.
    double v = cuSemn ? valoare : std::fabs(valoare);
    // "0%" turns 0.25 into 25, and "0," turns 12345 into 12.345, before any rounding.
    v *= std::pow(100.0, procente);
    v /= std::pow(1000.0, scalare);
    if (!std::isfinite(v))
        return QStringLiteral("#NUM!");
    TCifre z = Descompune(v);
    const int zecimale = std::min(Numar(TTip::Zecimala), cifreFormatMaxim);
    std::vector<QString> intregi;
    std::vector<QString> fractii;
    std::vector<QString> exponent;
    std::vector<QString> numarator;
    std::vector<QString> numitor;
    QString semnExponent;
    bool faraFractie = false;  // a fraction that rounds to a whole number

    // The whole part is split off only when the code has integer placeholders: "?/?" shows 2.75 as
    // 11/4, and "# ?/?" shows it as 2 3/4.
    if (fractie) {
        const double x = std::fabs(v);
        const bool cuIntreg = Numar(TTip::Intreg) > 0;
        const double intreg = cuIntreg ? std::floor(x) : 0;
        const double rest = x - intreg;
        qint64 sus = 0;
        qint64 jos = 1;
        // A fixed denominator only rounds the numerator: 0.3 over 16 gives 5/16.
        if (numitorFix > 0) {
            jos = numitorFix;
            sus = std::llround(rest * double(jos));
        } else {
            // Otherwise every denominator up to 9, 99 or 999 is tried, by the number of
            // denominator places capped at 3. The first one with the smallest error wins, and a
            // later one must beat it by more than 1e-12. So 0.3333 with "?/?" gives 1/3.
            const int cifreNumitor = std::clamp(Numar(TTip::Numitor), 1, cifreNumitorMaxime);
            const qint64 maxim = qint64(std::pow(10.0, cifreNumitor)) - 1;
            double eroare = 2;
            for (qint64 d = 1; d <= maxim; ++d) {
                const qint64 n = std::llround(rest * double(d));
                const double e = std::fabs(rest - double(n) / double(d));
                if (e < eroare - 1e-12) {
                    eroare = e;
                    sus = n;
                    jos = d;
                }
            }
        }
        double intregAfisat = intreg;
        // A remainder that rounds up to a whole one carries into the whole part: 2.99 with "# ?/?"
        // finds 1/1, so it shows 3 with the fraction blanked.
        if (cuIntreg && sus == jos) {
            intregAfisat += 1;
            sus = 0;
        }
        faraFractie = cuIntreg && sus == 0;
        // A zero whole part ahead of a fraction gives no digits, so # stays empty; a whole value
        // shows its number, 0 included.
        const QString cifreIntregi = intregAfisat == 0 && !faraFractie ? QString() : QString::number(qint64(intregAfisat));
        intregi = UmpleDinDreapta(Substituenti(TTip::Intreg), cifreIntregi);
        numarator = UmpleDinDreapta(Substituenti(TTip::Numarator), QString::number(sus));
        // The denominator's digits go from the left, blanks after them.
        const std::vector<QChar> locuri = Substituenti(TTip::Numitor);
        const QString cifreNumitor = QString::number(jos);
        for (size_t k = 0; k < locuri.size(); ++k)
            numitor.push_back(qsizetype(k) < cifreNumitor.size() ? QString(cifreNumitor[k]) : locuri[k] == u'0' ? QStringLiteral("0") : QStringLiteral(" "));
        if (!numitor.empty() && cifreNumitor.size() > qsizetype(locuri.size()))
            numitor.back() += cifreNumitor.mid(locuri.size());
        // Only records whether anything nonzero shows, for the sign test at the end: -0.001 with
        // "# ?/?" rounds to 0 and shows no minus.
        z.cifre = intregAfisat == 0 && sus == 0 ? QByteArray("0") : QByteArray("1");
    } else if (stiintific) {
        // Engineering form applies when there is more than one place before the point and the
        // first is #, as in "##0.0E+0"; the exponent then becomes a multiple of that count.
        // Otherwise the number of 0 places sets how many digits stand before the point.
        const std::vector<QChar> locuri = Substituenti(TTip::Intreg);
        const int mi = std::max<int>(1, int(locuri.size()));
        const bool inginer = mi > 1 && !locuri.empty() && locuri[0] == u'#';
        const int zerouri = std::max<int>(1, int(std::count(locuri.begin(), locuri.end(), QChar(u'0'))));
        const auto exponentPentru = [&](const TCifre& c) {
            if (EsteZero(c))
                return 0;
            if (inginer)
                return int(std::floor(double(c.exponent) / mi)) * mi;
            return c.exponent - (zerouri - 1);
        };
        // Rounding keeps the digits through the last decimal of the mantissa. 12345 with
        // "0.00E+00" keeps 3 digits and shows 1,23E+04. With "##0.0E+0" the exponent is 3 and it
        // shows 12,3E+3.
        int e = exponentPentru(z);
        const int exponentInainte = z.exponent;
        Rotunjeste(z, z.exponent - e + 1 + zecimale);
        // A carry can add a digit, as when 9.999 becomes 10.00, so the exponent is worked out
        // again: "0.00E+00" then shows 1,00E+01.
        if (z.exponent != exponentInainte)
            e = exponentPentru(z);
        TCifre mantisa = z;
        mantisa.exponent -= e;
        QByteArray intreg;
        QByteArray fractie;
        Fixeaza(mantisa, zecimale, intreg, fractie);
        // Leading zeros are dropped so that only 0 placeholders bring them back.
        while (intreg.startsWith('0'))
            intreg.remove(0, 1);
        intregi = UmpleDinDreapta(locuri, QString::fromLatin1(intreg));
        for (qsizetype k = 0; k < fractie.size(); ++k)
            fractii.push_back(QString(QLatin1Char(fractie[k])));
        const QString litereExponent = QString::number(std::abs(e));
        exponent = UmpleDinDreapta(Substituenti(TTip::CifraExponent), litereExponent);
        semnExponent = e < 0 ? QStringLiteral("-") : QStringLiteral("+");
    } else {
        // Keeps the digits through the last shown decimal: 1234.567 with "0.00" keeps 6 digits,
        // giving 1234 and 57.
        Rotunjeste(z, z.exponent + zecimale + 1);
        QByteArray intreg;
        QByteArray fractie;
        Fixeaza(z, zecimale, intreg, fractie);
        while (intreg.startsWith('0'))
            intreg.remove(0, 1);
        intregi = UmpleDinDreapta(Substituenti(TTip::Intreg), QString::fromLatin1(intreg));
        if (intregi.empty() && !intreg.isEmpty())
            intregi.push_back(QString::fromLatin1(intreg));  // ".00" still shows the whole part
        const std::vector<QChar> locuri = Substituenti(TTip::Zecimala);
        // Optional decimals show only up to the last digit that is not zero.
        qsizetype ultima = -1;
        for (qsizetype k = 0; k < fractie.size(); ++k) {
            if (fractie[k] != '0')
                ultima = k;
        }
        // So "0.0#" shows 1.5 as 1,5 and 1.25 as 1,25; past the last nonzero digit, ? places
        // become blanks and # places become nothing.
        for (size_t k = 0; k < locuri.size(); ++k) {
            if (qsizetype(k) <= ultima)
                fractii.push_back(QString(QLatin1Char(fractie[k])));
            else
                fractii.push_back(locuri[k] == u'0' ? QStringLiteral("0") : locuri[k] == u'?' ? QStringLiteral(" ") : QString());
        }
    }
    // All whole-part texts are joined, grouped and put in the first place, and the others are
    // cleared, so dots can fall across place boundaries: "#,##0" shows 1234567 as 1.234.567.
    if (grupuri && !intregi.empty()) {
        QString tot;
        for (QString& t : intregi) {
            tot += t;
            t.clear();
        }
        intregi[0] = Grupeaza(tot);
    }

    // The next text of a kind; a code may mix kinds oddly ("0.0 ?/?"), so none is assumed present.
    const auto urmatorul = [](const std::vector<QString>& texte, size_t& i) { return i < texte.size() ? texte[i++] : QString(); };
    QString text;
    size_t iIntreg = 0, iFractie = 0, iExponent = 0, iNumarator = 0, iNumitor = 0;
    // True for a section with no digit places at all, such as one holding only quoted text.
    const bool faraCifre = Numar(TTip::Intreg) + zecimale + Numar(TTip::Numarator) == 0;
    for (const TElement& e : elemente) {
        switch (e.tip) {
        case TTip::Intreg:
            text += urmatorul(intregi, iIntreg);
            break;
        case TTip::Virgula:
            // With no integer places, as in ".00", the whole part pushed above goes before the
            // comma.
            if (Numar(TTip::Intreg) == 0 && !intregi.empty())
                text += intregi[0];
            text += QLatin1Char(',');
            break;
        case TTip::Zecimala: text += urmatorul(fractii, iFractie); break;
        case TTip::Exponent:
            // E+ always shows the exponent's sign; E- shows only a minus.
            text += QLatin1Char('E') + (e.text.endsWith(u'+') || semnExponent == u"-" ? semnExponent : QString());
            break;
        case TTip::CifraExponent: text += urmatorul(exponent, iExponent); break;
        case TTip::Numarator: {
            const QString t = urmatorul(numarator, iNumarator);
            text += faraFractie ? QString(t.size(), u' ') : t;
            break;
        }
        case TTip::Numitor: {
            const QString t = urmatorul(numitor, iNumitor);
            text += faraFractie ? QString(t.size(), u' ') : t;
            break;
        }
        case TTip::Bara: text += faraFractie ? QStringLiteral(" ") : e.text; break;
        // The magnitude is used so that the sign is added only once, below.
        case TTip::General: text += TFormatNumar::General(std::fabs(v)); break;
        default: text += e.text; break;
        }
    }
    const bool cuCifre = !faraCifre || Numar(TTip::General) > 0;
    // A value that rounds to zero loses its minus, so -0.004 with "0.00" shows 0,00. A section
    // with no digit places and no General shows the minus for any nonzero negative value. v is
    // negative only when the section keeps the sign.
    const bool negativ = v < 0 && (!EsteZero(z) || (!cuCifre && v != 0));
    return negativ ? QLatin1Char('-') + text : text;
}

TFormatNumar::TFormatNumar(const QString& cod)
{
    // An empty, blank or "General" code leaves no parsed code, and Text then uses General. Copies
    // of the format share the same read-only parsed code.
    if (!cod.trimmed().isEmpty() && cod.trimmed().compare(u"general", Qt::CaseInsensitive) != 0)
        cod_ = std::make_shared<const TCod>(cod);
}

TFormatNumar TFormatNumar::Predefinit(int id)
{
    // Built-in format ids map to codes written with Romanian conventions and "lei"; ids not listed
    // give General.
    switch (id) {
    case 1: return TFormatNumar(QStringLiteral("0"));
    case 2: return TFormatNumar(QStringLiteral("0.00"));
    case 3: case 37: case 38: return TFormatNumar(QStringLiteral("#,##0"));
    case 4: case 39: case 40: return TFormatNumar(QStringLiteral("#,##0.00"));
    case 5: case 6: return TFormatNumar(QStringLiteral("#,##0 \"lei\""));
    case 7: case 8: return TFormatNumar(QStringLiteral("#,##0.00 \"lei\""));
    case 9: return TFormatNumar(QStringLiteral("0%"));
    case 10: return TFormatNumar(QStringLiteral("0.00%"));
    case 11: return TFormatNumar(QStringLiteral("0.00E+00"));
    case 12: return TFormatNumar(QStringLiteral("# ?/?"));
    case 13: return TFormatNumar(QStringLiteral("# ?" "?/?" "?"));
    case 15: return TFormatNumar(QStringLiteral("d-mmm-yy"));
    case 16: return TFormatNumar(QStringLiteral("d-mmm"));
    case 17: return TFormatNumar(QStringLiteral("mmm-yy"));
    case 18: return TFormatNumar(QStringLiteral("h:mm AM/PM"));
    case 19: return TFormatNumar(QStringLiteral("h:mm:ss AM/PM"));
    case 20: return TFormatNumar(QStringLiteral("hh:mm"));
    case 21: return TFormatNumar(QStringLiteral("hh:mm:ss"));
    case 22: return TFormatNumar(QStringLiteral("dd.mm.yyyy hh:mm"));
    case 41: return TFormatNumar(QStringLiteral("#,##0;-#,##0;\"-\""));
    case 42: return TFormatNumar(QStringLiteral("#,##0 \"lei\";-#,##0 \"lei\";\"-\" \"lei\""));
    case 43: return TFormatNumar(QStringLiteral("#,##0.00;-#,##0.00;\"-\""));
    case 44: return TFormatNumar(QStringLiteral("#,##0.00 \"lei\";-#,##0.00 \"lei\";\"-\" \"lei\""));
    case 45: return TFormatNumar(QStringLiteral("mm:ss"));
    case 46: return TFormatNumar(QStringLiteral("[h]:mm:ss"));
    case 47: return TFormatNumar(QStringLiteral("mm:ss.0"));
    case 48: return TFormatNumar(QStringLiteral("##0.0E+0"));
    default:
        // 14 and the regional date formats 27 to 36 and 50 to 58: the short date.
        if (id == 14 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
            return TFormatNumar(QStringLiteral("dd.mm.yyyy"));
        return TFormatNumar();
    }
}

QString TFormatNumar::Text(double valoare, bool sistem1904) const
{
    if (!std::isfinite(valoare))
        return QStringLiteral("#NUM!");
    if (!cod_)
        return General(valoare);
    const std::vector<TCod::TSectiune>& s = cod_->sectiuni;
    // A fourth section, meant for text, is never used for numbers.
    const size_t numar = std::min<size_t>(s.size(), 3);
    size_t index = 0;
    bool cuSemn = true;
    // Only the conditions of the first two sections are looked at. The first section whose
    // condition holds wins, and a second section without a condition takes the rest. If the
    // second's condition fails too, the third is used, or the first when there is no third.
    if (s[0].areConditie || (numar > 1 && s[1].areConditie)) {
        // Sections with conditions: the first one whose condition holds, the last one otherwise.
        if (s[0].areConditie && s[0].Indeplineste(valoare))
            index = 0;
        else if (numar > 1 && (!s[1].areConditie || s[1].Indeplineste(valoare)))
            index = 1;
        else
            index = numar > 2 ? 2 : 0;
        // The first section and conditioned sections keep the sign; an unconditioned second or
        // third section drops it.
        cuSemn = index == 0 || s[index].areConditie;
    } else if (numar >= 2 && valoare < 0) {
        index = 1;
        cuSemn = false;
    } else if (numar >= 3 && valoare == 0) {
        index = 2;
    }
    return s[index].Text(valoare, cuSemn, sistem1904);
}

QString TFormatNumar::General(double valoare)
{
    if (!std::isfinite(valoare))
        return QStringLiteral("#NUM!");
    const TCifre z = Descompune(valoare);
    const QString semn = z.negativ ? QStringLiteral("-") : QString();
    // 15 or more whole digits, or a value below 1e-9, go into exponent form: 1.5e20 gives
    // "1,5E+20" and 1e-10 gives "1E-10".
    if (z.exponent >= cifreSemnificative || z.exponent < -9) {
        QString text = semn + QLatin1Char(z.cifre[0]);
        if (z.cifre.size() > 1)
            text += QLatin1Char(',') + QString::fromLatin1(z.cifre.mid(1));
        return text + Exponent(z.exponent);
    }
    QByteArray intreg;
    QByteArray fractie;
    // Otherwise the value gets exactly the decimals its digits need: 1234.5 (5 digits, exponent 3)
    // takes 1 decimal and gives "1234,5", and 0.001 takes 3 and gives "0,001".
    Fixeaza(z, std::max<int>(0, int(z.cifre.size()) - 1 - z.exponent), intreg, fractie);
    return semn + QString::fromLatin1(intreg) + (fractie.isEmpty() ? QString() : QLatin1Char(',') + QString::fromLatin1(fractie));
}
