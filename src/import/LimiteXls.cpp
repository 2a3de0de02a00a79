#include "import/LimiteXls.h"

#include <QtEndian>
#include <bit>
#include <climits>
#include <cmath>

namespace {

enum TTipInregistrare : quint16 {
    Bof = 0x0809, Bof2 = 0x0009, Bof3 = 0x0209, Bof4 = 0x0409,
    FilePass = 0x002F, Format = 0x041E, Xf = 0x00E0,
    Dimension = 0x0200, Index = 0x020B, Row = 0x0208,
    Number = 0x0203, Rk = 0x027E, MulRk = 0x00BD, Formula = 0x0006,
    Blank = 0x0201, Label = 0x0204, BoolErr = 0x0205, LabelSst = 0x00FD, RString = 0x00D6, MulBlank = 0x00BE,
};

// Built-in formats FreeXL takes for dates and times.
bool DataPredefinita(int format)
{
    return (format >= 14 && format <= 22) || (format >= 45 && format <= 47);
}

// Calls `f(tip, date)` for every complete record of the stream.
template <typename F>
void PentruFiecare(const QByteArray& flux, F f)
{
    for (qsizetype p = 0; p + 4 <= flux.size();) {
        const quint16 tip = qFromLittleEndian<quint16>(flux.constData() + p);
        const quint16 lungime = qFromLittleEndian<quint16>(flux.constData() + p + 2);
        if (p + 4 + lungime > flux.size())
            return;
        f(tip, QByteArrayView(flux.constData() + p + 4, lungime));
        p += 4 + lungime;
    }
}

quint16 U16(QByteArrayView date, qsizetype p)
{
    return qFromLittleEndian<quint16>(date.data() + p);
}

quint32 U32(QByteArrayView date, qsizetype p)
{
    return qFromLittleEndian<quint32>(date.data() + p);
}

double Real(QByteArrayView date, qsizetype p)
{
    return std::bit_cast<double>(qFromLittleEndian<quint64>(date.data() + p));
}

// An RK number: a 30-bit integer or the top of a double, perhaps divided by 100.
double ValoareRk(quint32 rk)
{
    const double valoare = (rk & 2) ? double(qint32(rk) >> 2) : std::bit_cast<double>(quint64(rk & 0xFFFFFFFCu) << 32);
    return (rk & 1) ? valoare / 100 : valoare;
}

}

TLimiteXls::TLimiteXls(const QByteArray& flux) : formatData_(65536, false)
{
    CitesteFormate(flux);
    CitesteCelule(flux);
}

void TLimiteXls::CitesteFormate(const QByteArray& flux)
{
    for (int format = 0; format < 65536; ++format)
        formatData_[format] = DataPredefinita(format);
    PentruFiecare(flux, [this](quint16 tip, QByteArrayView date) {
        if (tip == FilePass) {
            criptat_ = true;
        } else if (tip == Xf && date.size() >= 4) {
            formatStil_.push_back(U16(date, 2));
        } else if (tip == Format && date.size() >= 2) {
            // Any letter of a day, month, year, hour or second may make it a date format.
            for (const char c : date.sliced(2)) {
                if (QByteArrayView("dDmMyYhHsS").contains(c))
                    formatData_[U16(date, 0)] = true;
            }
        }
    });
}

void TLimiteXls::CitesteCelule(const QByteArray& flux)
{
    quint64 foi = 0;
    quint64 randuri = 0;
    quint64 coloane = 0;
    const auto cuprinde = [&](quint64 rand, quint64 coloana) {
        randuri = std::max(randuri, rand);
        coloane = std::max(coloane, coloana);
    };
    PentruFiecare(flux, [&](quint16 tip, QByteArrayView date) {
        switch (tip) {
        case Bof: case Bof2: case Bof3: case Bof4:
            ++foi;
            return;
        case Dimension:
            // BIFF8 and BIFF5 lay it out differently: both readings count.
            if (date.size() >= 10)
                cuprinde(U16(date, 2), U16(date, 6));
            if (date.size() >= 14)
                cuprinde(U32(date, 4), U16(date, 10));
            return;
        case Index:
            if (date.size() >= 8)
                cuprinde(U16(date, 6), 0);
            if (date.size() >= 12)
                cuprinde(U32(date, 8), 0);
            return;
        case Row:
            if (date.size() >= 6)
                cuprinde(U16(date, 0) + 1ull, U16(date, 4));
            return;
        case MulRk: case MulBlank:
            if (date.size() >= 6)
                cuprinde(U16(date, 0) + 1ull, std::max(U16(date, 2), U16(date, date.size() - 2)) + 1ull);
            for (qsizetype p = 4; tip == MulRk && p + 6 <= date.size() - 2; p += 6)
                AdaugaValoare(U16(date, p), ValoareRk(U32(date, p + 2)));
            return;
        case Number: case Rk: case Formula: case Blank: case Label: case BoolErr: case LabelSst: case RString:
            if (date.size() >= 4)
                cuprinde(U16(date, 0) + 1ull, U16(date, 2) + 1ull);
            if (tip == Number && date.size() >= 14)
                AdaugaValoare(U16(date, 4), Real(date, 6));
            if (tip == Rk && date.size() >= 10)
                AdaugaValoare(U16(date, 4), ValoareRk(U32(date, 6)));
            // A formula's cached result is a number unless its last two bytes are 0xFFFF.
            if (tip == Formula && date.size() >= 14 && U16(date, 12) != 0xFFFF)
                AdaugaValoare(U16(date, 4), Real(date, 6));
            return;
        default:
            return;
        }
    });
    // Any sheet may be as large as the largest seen; the product cannot overflow before the sheet count.
    const quint64 foaie = randuri * coloane;
    celule_ = foaie == 0 ? 0 : foi > ULLONG_MAX / foaie ? ULLONG_MAX : foi * foaie;
}

void TLimiteXls::AdaugaValoare(quint16 stil, double valoare)
{
    if (stil < formatStil_.size() && formatData_[formatStil_[stil]] && valoare >= 1)
        zile_ += quint64(std::min(std::floor(valoare), double(INT_MAX)));
}
