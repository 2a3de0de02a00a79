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
    BoundSheet = 0x0085, Sst = 0x00FC, Continue = 0x003C,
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

// Where the characters of a BIFF8 text start, its flags byte being at p: FreeXL
// skips a 32-bit extension size and a 16-bit run count when the flags announce
// them. -1 when the flags byte is missing.
qint64 InceputCaractere(QByteArrayView date, qint64 p)
{
    if (p >= date.size())
        return -1;
    const quint8 indicatori = quint8(date[p]);
    return p + 1 + ((indicatori & 4) ? 4 : 0) + ((indicatori & 8) ? 2 : 0);
}

// Bytes a character takes: two when the flags byte says UTF-16, else one.
quint64 Latime(QByteArrayView date, qint64 p)
{
    return (quint8(date[p]) & 1) ? 2 : 1;
}

// Whether a BIFF8 text of `caractere` characters, flags byte at p, ends inside the record.
bool TextInauntru(QByteArrayView date, qint64 p, quint64 caractere)
{
    const qint64 inceput = InceputCaractere(date, p);
    return inceput >= 0 && quint64(inceput) + caractere * Latime(date, p) <= quint64(date.size());
}

// The bytes FreeXL skips after a shared string: its extension and 4 bytes a formatting run.
quint64 Sarit(QByteArrayView date, qint64 p)
{
    const quint8 indicatori = quint8(date[p]);
    const quint64 extensie = (indicatori & 4) ? U32(date, p + 1) : 0;
    const quint64 formatari = (indicatori & 8) ? U16(date, p + 1 + ((indicatori & 4) ? 4 : 0)) : 0;
    return extensie + 4 * formatari;
}

// The shared string table as FreeXL reads it: the SST record and the CONTINUE records
// after it; a string cut at a record's end must finish at the start of the next one.
class TTabelTexte {
public:
    // Reads one record; false when FreeXL would read past it.
    bool Citeste(QByteArrayView date)
    {
        quint64 p = 0;
        if (!inceput_) {
            if (date.size() < 8)
                return false;
            total_ = U32(date, 4);
            p = 8;
            inceput_ = true;
        } else if (rest_ > 0) {
            if (date.isEmpty() || 1 + rest_ * Latime(date, 0) > quint64(date.size()))
                return false;
            p = 1 + rest_ * Latime(date, 0) + sarit_;
            rest_ = 0;
            ++index_;
        }
        for (; index_ < total_ && p < quint64(date.size()); ++index_) {
            if (p + 3 > quint64(date.size()))
                return false;
            const quint64 caractere = U16(date, qint64(p));
            const quint64 inceput = quint64(InceputCaractere(date, qint64(p) + 2));
            if (inceput > quint64(date.size()))
                return false;
            const quint64 disponibil = date.size() - inceput;
            const quint64 latime = Latime(date, qint64(p) + 2);
            if (caractere * latime > disponibil) {
                rest_ = caractere - disponibil / latime;
                sarit_ = Sarit(date, qint64(p) + 2);
                return true;
            }
            p = inceput + caractere * latime + Sarit(date, qint64(p) + 2);
            // FreeXL keeps the position in 32 bits: a larger one could wrap around.
            if (p > 0xFFFFFFFFull)
                return false;
        }
        return true;
    }

private:
    bool inceput_ = false;
    quint32 total_ = 0;
    quint32 index_ = 0;
    quint64 rest_ = 0;   // characters of a cut string still to come
    quint64 sarit_ = 0;  // bytes to skip after them
};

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
    CitesteTexte(flux);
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

void TLimiteXls::CitesteTexte(const QByteArray& flux)
{
    bool biff8 = true;
    bool primul = true;
    bool dupaSst = false;
    TTabelTexte tabel;
    PentruFiecare(flux, [&](quint16 tip, QByteArrayView date) {
        // FreeXL takes the version from the first record only.
        if (primul && tip == Bof && date.size() >= 2)
            biff8 = U16(date, 0) != 0x0500;
        primul = false;
        if (tip == Continue) {
            textDepasit_ = textDepasit_ || (dupaSst && !tabel.Citeste(date));
            return;
        }
        dupaSst = tip == Sst;
        bool inauntru = true;
        if (tip == Sst)
            inauntru = tabel.Citeste(date);
        else if (tip == Format && biff8)
            inauntru = date.size() >= 4 && TextInauntru(date, 4, U16(date, 2));
        else if (tip == Label)
            inauntru = date.size() >= 8 && (biff8 ? TextInauntru(date, 8, U16(date, 6)) : 8 + U16(date, 6) <= date.size());
        else if (tip == BoundSheet)
            inauntru = biff8 ? date.size() >= 8 && 8 + quint8(date[6]) * ((date[7] == 0) ? 1 : 2) <= date.size()
                             : date.size() >= 7 && 7 + quint8(date[6]) <= date.size();
        textDepasit_ = textDepasit_ || !inauntru;
    });
}
