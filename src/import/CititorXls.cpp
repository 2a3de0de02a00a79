/*
 * Reads an Excel 97-2003 workbook. The Workbook stream is taken out of the compound file, and at
 * construction CitesteGlobale walks its global records once, collecting the date system, number
 * formats, styles, worksheet names with their stream offsets, and the shared texts. AlegeFoaia
 * later reads one worksheet's cells from its offset, using a fresh TFluxBiff over the kept stream.
 * Excel 95 files, encrypted packages and password-protected workbooks each end in their own error.
 */
#include "import/CititorXls.h"

#include "import/CeluleFoaie.h"
#include "import/FisierCompus.h"
#include "import/FluxBiff.h"
#include "import/FoaieXls.h"

#include <QFile>
#include <QtEndian>

namespace {

enum TTipInregistrare : quint16 {
    Bof = 0x0809, Eof = 0x000A, FilePass = 0x002F, DateMode = 0x0022, Format = 0x041E, Xf = 0x00E0,
    BoundSheet = 0x0085, Sst = 0x00FC,
};

constexpr quint16 biff8 = 0x0600;
constexpr quint16 biff5 = 0x0500;
constexpr quint16 globale = 0x0005;
constexpr quint8 foaieDeLucru = 0x00;

const QString excel95 = QStringLiteral("registrul este salvat in formatul Excel 5.0/95, pe care programul nu il citeste; "
                                       "salvati-l ca Excel 97-2003 (.xls) sau ca .xlsx");

}

// Delegates so that the stream is extracted before the members are set and the globals are read.
TCititorXls::TCititorXls(const QString& cale) : TCititorXls(FluxulRegistrului(cale), cale) {}

TCititorXls::TCititorXls(const QByteArray& flux, const QString& cale) : cale_(cale), flux_(flux)
{
    CitesteGlobale();
}

TCititorXls::~TCititorXls() = default;

QByteArray TCititorXls::FluxulRegistrului(const QString& cale)
{
    QFile fisier(cale);
    if (!fisier.open(QIODevice::ReadOnly))
        throw EroareCitire(cale, QStringLiteral("fisierul nu exista sau nu poate fi deschis"));
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (fisier.size() > MarimeMaxima)
        throw EroareCitire(cale, QStringLiteral("fisierul depaseste 200 MB"));
    const TFisierCompus compus(fisier.readAll(), cale);
    const QList<QByteArray> fluxuri = compus.Fluxuri(u"Workbook");
    if (!fluxuri.isEmpty())
        return fluxuri.front();
    // A .xlsx saved with a password is an encrypted package inside a compound document.
    if (compus.AreFlux(u"EncryptedPackage"))
        throw EroareCitire(cale, QStringLiteral("registrul este protejat cu parola"));
    if (compus.AreFlux(u"Book"))
        throw EroareCitire(cale, excel95);
    throw EroareCitire(cale, QStringLiteral("nu este un registru Excel (.xls sau .xlsx)"));
}

void TCititorXls::CitesteGlobale()
{
    TFluxBiff flux(flux_, cale_);
    TFluxBiff::TInregistrare r;
    // The first record must be BOF with at least four bytes: the version, then the substream type,
    // which must say globals.
    if (!flux.Urmatoarea(r) || r.tip != Bof || r.date.size() < 4)
        throw EroareCitire(cale_, QStringLiteral("nu este un registru Excel (.xls sau .xlsx)"));
    const quint16 versiune = qFromLittleEndian<quint16>(r.date.data());
    if (versiune == biff5)
        throw EroareCitire(cale_, excel95);
    if (versiune != biff8 || qFromLittleEndian<quint16>(r.date.data() + 2) != globale)
        throw EroareCitire(cale_, QStringLiteral("nu este un registru Excel (.xls sau .xlsx)"));
    // Reading stops at the EOF record or when the stream runs out.
    while (flux.Urmatoarea(r) && r.tip != Eof) {
        switch (r.tip) {
        case FilePass:
            throw EroareCitire(cale_, QStringLiteral("registrul este protejat cu parola"));
        case DateMode:
            // A DateMode record with a non-zero value switches dates to the 1904 system; a short
            // record leaves the flag off.
            sistem1904_ = r.date.size() >= 2 && qFromLittleEndian<quint16>(r.date.data()) != 0;
            break;
        case Format: {
            TCitireBiff citire(flux, {r.date});
            const quint16 id = citire.U16();
            stiluri_.AdaugaFormat(id, citire.Text());
            break;
        }
        case Xf:
            if (r.date.size() < 4)
                flux.Deteriorat();
            // Styles are added in the order their Xf records come.
            stiluri_.AdaugaStil(qFromLittleEndian<quint16>(r.date.data() + 2));
            break;
        case BoundSheet: {
            TCitireBiff citire(flux, {r.date});
            const quint32 inceput = citire.U32();
            citire.U8();  // visible, hidden or very hidden: all are listed
            const quint8 tip = citire.U8();
            const QString nume = citire.Text(true);
            // Chart sheets, macro sheets and modules are no worksheets.
            if (tip == foaieDeLucru) {
                // nume_ and inceputuri_ grow together, so an index into NumeFoi also indexes the
                // offsets.
                nume_ << nume;
                inceputuri_.push_back(inceput);
            }
            break;
        }
        case Sst:
            // The record goes in as the pieces that CuContinuari returns, all read by one
            // TCitireBiff.
            CitesteTexteComune(flux, flux.CuContinuari(r));
            break;
        default:
            break;
        }
    }
    if (nume_.isEmpty())
        throw EroareCitire(cale_, QStringLiteral("registrul nu are nicio foaie de calcul"));
}

void TCititorXls::CitesteTexteComune(const TFluxBiff& flux, const std::vector<QByteArrayView>& bucati)
{
    TCitireBiff citire(flux, bucati);
    citire.U32();  // how many times the texts are used
    const quint32 unice = citire.U32();
    // Each text takes at least three bytes: a count beyond them is damage.
    if (unice > citire.Ramas() / 3 || unice > quint32(TexteComuneMaxime))
        flux.TextDepasit();
    for (quint32 i = 0; i < unice; ++i)
        texteComune_.Adauga(CurataText(citire.Text(false, true)));
}

void TCititorXls::AlegeFoaia(int index)
{
    // The message numbers sheets from 1, so index 0 reads as sheet 1.
    if (index < 0 || index >= nume_.size())
        throw EroareCitire(cale_, QStringLiteral("registrul nu are foaia cu numarul %1").arg(index + 1));
    // The old sheet is dropped first, so if reading throws, no worksheet is chosen and UltimulRand
    // gives -1.
    foaie_.reset();
    auto foaie = std::make_unique<TCeluleFoaie>(texteComune_, stiluri_, sistem1904_, progres_);
    TFluxBiff flux(flux_, cale_);
    CitesteFoaieXls(flux, inceputuri_[index], texteComune_.Numar(), *foaie);
    // Only a completely read sheet becomes the chosen one.
    foaie_ = std::move(foaie);
}

const TCeluleFoaie* TCititorXls::Celule() const
{
    // Null until an AlegeFoaia call succeeds, and null again after one fails.
    return foaie_.get();
}
