/*
 * Reads one worksheet of a BIFF8 stream into TCeluleFoaie. CitesteFoaieXls builds a TCitireFoaie
 * for a single pass. Citeste goes to the worksheet's first record, which must be BOF, and takes
 * records up to EOF or the end of the stream. Cell records go to Celula and STRING records go to
 * CitesteRezultatText. A formula whose cached result is text only records its place in
 * asteaptaText_. The STRING record right after it supplies the text; any other cell record, or the
 * end of the sheet, first settles the formula as having no result.
 */
#include "import/FoaieXls.h"

#include "import/CeluleFoaie.h"
#include "import/CititorRegistru.h"
#include "import/FluxBiff.h"

#include <QtEndian>
#include <bit>
#include <optional>

namespace {

enum TTipInregistrare : quint16 {
    Bof = 0x0809, Eof = 0x000A, Number = 0x0203, Rk = 0x027E, MulRk = 0x00BD, Label = 0x0204, RString = 0x00D6,
    LabelSst = 0x00FD, BoolErr = 0x0205, Formula = 0x0006, String = 0x0207, Blank = 0x0201, MulBlank = 0x00BE,
};

// The kind of a formula's cached result when it is not a number.
enum TRezultat : quint8 { Text = 0, Logic = 1, Eroare = 2, TextGol = 3 };

quint16 U16(QByteArrayView date, qsizetype p)
{
    return qFromLittleEndian<quint16>(date.data() + p);
}

double Real(QByteArrayView date, qsizetype p)
{
    return std::bit_cast<double>(qFromLittleEndian<quint64>(date.data() + p));
}

// An RK number: a 30-bit integer or the top of a double, perhaps divided by 100.
double ValoareRk(quint32 rk)
{
    // Bit 1 chooses a signed 30-bit integer (shifted down 2, sign kept) over the high 32 bits of a
    // double with its two low bits cleared. Bit 0 then divides by 100. rk 403 has both bits set:
    // 403 >> 2 = 100, then 100 / 100 = 1.
    const double valoare = (rk & 2) ? double(qint32(rk) >> 2) : std::bit_cast<double>(quint64(rk & 0xFFFFFFFCu) << 32);
    return (rk & 1) ? valoare / 100 : valoare;
}

QString TextLogic(quint8 valoare)
{
    return valoare ? QStringLiteral("ADEVĂRAT") : QStringLiteral("FALS");
}

QString TextEroare(quint8 cod)
{
    switch (cod) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    // Unknown codes show as #N/A.
    default: return QStringLiteral("#N/A");
    }
}

class TCitireFoaie {
public:
    TCitireFoaie(TFluxBiff& flux, qsizetype texteComune, TCeluleFoaie& celule)
        : flux_(flux), texteComune_(texteComune), celule_(celule)
    {
    }

    void Citeste(quint32 inceput)
    {
        flux_.MergiLa(inceput);
        TFluxBiff::TInregistrare r;
        // A position that does not start with BOF is not a worksheet's beginning.
        if (!flux_.Urmatoarea(r) || r.tip != Bof)
            flux_.Deteriorat();
        while (flux_.Urmatoarea(r) && r.tip != Eof) {
            if (r.tip == String) {
                // STRING is handled apart from Celula, so it does not settle the formula it
                // belongs to.
                CitesteRezultatText(r);
                continue;
            }
            if (r.tip == Number || r.tip == Rk || r.tip == MulRk || r.tip == Label || r.tip == RString
                || r.tip == LabelSst || r.tip == BoolErr || r.tip == Formula || r.tip == Blank || r.tip == MulBlank)
                Celula(r);
        }
        // A text formula that is the sheet's last cell has no later record to settle it, so it is
        // settled here before the cells are closed.
        FaraText();
        celule_.Incheie();
    }

private:
    // The cell's place, checked against the sheet and the record's length.
    void Loc(QByteArrayView date, qsizetype minim, int& rand, int& coloana) const
    {
        // Each type passes its fixed minimum: 6 bytes of row, column and format, plus its value.
        // NUMBER, for example, needs 6 + 8 = 14.
        if (date.size() < minim)
            flux_.Deteriorat();
        rand = U16(date, 0);
        coloana = U16(date, 2);
        // Only the column is bounded here; the row is taken as written.
        if (coloana >= TCititorRegistru::MaxColoane)
            flux_.Deteriorat();
    }

    void Celula(const TFluxBiff::TInregistrare& r)
    {
        // A formula's text result comes in the STRING record right after it, if at all.
        FaraText();
        // The cell limit is checked before each cell record is decoded.
        if (celule_.Plina())
            throw TCititorRegistru::EroareCitire(flux_.Cale(), QStringLiteral("are mai mult de %1 de celule").arg(TCeluleFoaie::CeluleMaxime));
        int rand = 0;
        int coloana = 0;
        const QByteArrayView d = r.date;
        switch (r.tip) {
        case Number:
            Loc(d, 14, rand, coloana);
            celule_.AdaugaNumar(rand, coloana, U16(d, 4), Real(d, 6));
            return;
        case Rk:
            Loc(d, 10, rand, coloana);
            celule_.AdaugaNumar(rand, coloana, U16(d, 4), ValoareRk(qFromLittleEndian<quint32>(d.data() + 6)));
            return;
        case MulRk: {
            Loc(d, 6, rand, coloana);
            // Each cell takes 6 bytes (format, then RK), after the 4-byte start and before the
            // 2-byte last column. An 18-byte record holds (18 - 6) / 6 = 2 cells.
            const qsizetype numar = (d.size() - 6) / 6;
            // All the record's cells must stay within the sheet's columns: starting at column
            // MaxColoane - 1, only one cell fits.
            if (coloana + numar > TCititorRegistru::MaxColoane)
                flux_.Deteriorat();
            for (qsizetype i = 0; i < numar; ++i)
                celule_.AdaugaNumar(rand, coloana + int(i), U16(d, 4 + 6 * i),
                                    ValoareRk(qFromLittleEndian<quint32>(d.data() + 6 + 6 * i)));
            return;
        }
        case Label:
        case RString: {
            Loc(d, 8, rand, coloana);
            // The text, with a 16-bit length, is read from offset 6 within this record alone; the
            // formatting runs that follow an RSTRING are not read.
            TCitireBiff citire(flux_, {d}, 6);
            celule_.AdaugaText(rand, coloana, citire.Text());
            return;
        }
        case LabelSst: {
            Loc(d, 10, rand, coloana);
            const quint32 index = qFromLittleEndian<quint32>(d.data() + 6);
            // The index must name a shared string that was read: with 3 strings, only 0 to 2 pass.
            if (index >= quint64(texteComune_))
                flux_.Deteriorat();
            celule_.AdaugaTextComun(rand, coloana, index);
            return;
        }
        case BoolErr:
            Loc(d, 8, rand, coloana);
            // Byte 7 tells an error code from a boolean, and both are shown as text.
            celule_.AdaugaText(rand, coloana, d[7] ? TextEroare(quint8(d[6])) : TextLogic(quint8(d[6])));
            return;
        case Formula:
            Loc(d, 20, rand, coloana);
            RezultatFormula(d, rand, coloana);
            return;
        default:
            return;  // blank cells show nothing
        }
    }

    void RezultatFormula(QByteArrayView d, int rand, int coloana)
    {
        // A value of 0xFFFF in bytes 12-13 marks a non-numeric result; anything else means bytes
        // 6-13 hold the cached double.
        if (U16(d, 12) != 0xFFFF) {
            celule_.AdaugaNumar(rand, coloana, U16(d, 4), Real(d, 6));
            return;
        }
        // For a non-numeric result, byte 6 gives its kind and byte 8 its value.
        switch (quint8(d[6])) {
        // A text result is added only when its STRING record arrives.
        case Text: asteaptaText_ = {rand, coloana}; return;
        case Logic: celule_.AdaugaText(rand, coloana, TextLogic(quint8(d[8]))); return;
        case Eroare: celule_.AdaugaText(rand, coloana, TextEroare(quint8(d[8]))); return;
        default: return;  // an empty text
        }
    }

    void CitesteRezultatText(const TFluxBiff::TInregistrare& r)
    {
        // The CONTINUE records are consumed even when no formula waits, so the stream moves past
        // them either way.
        const std::vector<QByteArrayView> bucati = flux_.CuContinuari(r);
        if (!asteaptaText_)
            return;
        TCitireBiff citire(flux_, bucati);
        celule_.AdaugaText(asteaptaText_->first, asteaptaText_->second, citire.Text());
        asteaptaText_.reset();
    }

    // A text formula without its STRING record was written without a result.
    void FaraText()
    {
        if (asteaptaText_)
            celule_.AdaugaFaraRezultat(asteaptaText_->first, asteaptaText_->second);
        asteaptaText_.reset();
    }

    TFluxBiff& flux_;
    qsizetype texteComune_;
    TCeluleFoaie& celule_;
    std::optional<std::pair<int, int>> asteaptaText_;
};

}

void CitesteFoaieXls(TFluxBiff& flux, quint32 inceput, qsizetype texteComune, TCeluleFoaie& celule)
{
    // texteComune is the number of shared strings, used only to check LABELSST indexes.
    TCitireFoaie(flux, texteComune, celule).Citeste(inceput);
}
