/*
 * Reads and writes the print settings in the per-user QSettings store. The "all" value is one
 * ListaVirgule list of 12 items, and the two rotation choices are separate keys. The constructor
 * reads into a local TSetariTiparire and copies it into the object only after every check has
 * passed, so a throw leaves nothing half-read. The destructor saves inside Mesaje::Protejat, and a
 * file-level pointer names the current object. Malformed items end in EMerovat naming the item,
 * while margins off the sheet become 0 with a note.
 */
#include "printing/AllStuffReg.h"

#include "common/EMerovat.h"
#include "common/Mesaje.h"
#include "common/SetariUtilizator.h"
#include "printing/ListaVirgule.h"
#include "printing/MarginiFoaie.h"

#include <QLocale>
#include <QSettings>
#include <cmath>
#include <limits>

namespace {

const QString Grup = QStringLiteral("2006/Comun");
const QString NumeAll = QStringLiteral("all");
const QString NumeOglindescFata = QStringLiteral("OglindescFata");
const QString NumeOglindescVerso = QStringLiteral("OglindescVerso");
const QString Nealeasa = QStringLiteral("*");
// At least this many items are needed; any extra items are ignored.
constexpr qsizetype NumarElemente = 12;
// Feed modes run from 0 to 4, where 0 means not yet calibrated.
constexpr int ModMaxim = 4;

TAllStuffReg* curent = nullptr;

// A store that could not be read is never written: the write would replace
// what is there with what little was understood of it.
void VerificaAcces(const QSettings& setari, bool laScriere)
{
    // Reading and writing both start here, so a store that failed to load is never overwritten.
    if (setari.status() == QSettings::NoError)
        return;
    throw EMerovat((laScriere ? QStringLiteral("Setarile imprimantei nu pot fi scrise in fisierul %1.")
                              : QStringLiteral("Setarile imprimantei nu pot fi citite din fisierul %1."))
                       .arg(setari.fileName()));
}

void Sincronizeaza(QSettings& setari)
{
    setari.sync();
    VerificaAcces(setari, true);
}

[[noreturn]] void Deteriorate(const QString& detaliu)
{
    throw EMerovat(QStringLiteral("Setarile imprimantei sunt deteriorate: %1. Setarile salvate nu au fost modificate; "
                                  "stabiliti-le din nou cu \"Configurare imprimanta\".")
                       .arg(detaliu));
}

// A stored item as shown in a message: never more than a line.
QString Citat(const QString& element)
{
    constexpr qsizetype Maxim = 40;
    // An item of 50 characters is shown as its first 40 characters followed by "...", all in
    // double quotes.
    return QLatin1Char('"') + (element.size() > Maxim ? element.left(Maxim) + QStringLiteral("...") : element)
        + QLatin1Char('"');
}

// The margins are written with the locale's decimal separator and no group separators.
QLocale LocalaNumere()
{
    QLocale locala;
    // The same options on writing and reading make a margin read back as it was written; a value
    // with group separators is refused.
    locala.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locala;
}

QString Indicator(bool valoare) { return valoare ? QStringLiteral("1") : QStringLiteral("0"); }

int Intreg(const QStringList& elemente, qsizetype index, int minim, int maxim)
{
    bool corect = false;
    // Base 10 only, so "0x4" is refused.
    const int valoare = elemente[index].toInt(&corect, 10);
    // For example, "7" as item 5 lies outside 0 to 4 and makes the settings count as damaged.
    if (!corect || valoare < minim || valoare > maxim)
        Deteriorate(
            QStringLiteral("elementul %1 (%2) nu este un numar intreg intre %3 si %4")
                .arg(QString::number(index), Citat(elemente[index]), QString::number(minim), QString::number(maxim)));
    return valoare;
}

// A margin that would move the page off the sheet is never printed with: it is
// read as 0 mm, and a note says so.
double Margine(const QStringList& elemente, qsizetype index, const QLocale& locala, QStringList& note)
{
    bool corect = false;
    const double valoare = locala.toDouble(elemente[index], &corect);
    // An infinite or NaN result is refused as well as unreadable text.
    if (!corect || !std::isfinite(valoare))
        Deteriorate(QStringLiteral("elementul %1 (%2) nu este un numar scris cu separatorul zecimal \"%3\"")
                        .arg(QString::number(index), Citat(elemente[index]), locala.decimalPoint()));
    // Margins are items 6 to 9, so index - 6 picks names 0 to 3.
    static const QString nume[] = {QStringLiteral("Marginea stanga a fetei"), QStringLiteral("Marginea sus a fetei"),
        QStringLiteral("Marginea stanga a versoului"), QStringLiteral("Marginea sus a versoului")};
    // Items 6 and 8 are left margins, and items 7 and 9 are top margins.
    const bool stanga = index % 2 == 0;
    if (MarginiFoaie::PeFoaie(valoare, stanga))
        return valoare;
    note << MarginiFoaie::InAfaraFoii(nume[index - 6] + QStringLiteral(" din setarile imprimantei"), valoare, stanga)
            + QStringLiteral(" Se propune 0 mm; verificati marginea inainte de tiparire.");
    return 0;
}

}

TAllStuffReg::TAllStuffReg()
{
    QSettings setari = SetariUtilizator();
    VerificaAcces(setari, false);
    setari.beginGroup(Grup);
    TSetariTiparire citite;
    // When the store has no "all" value, citite keeps its defaults.
    if (setari.contains(NumeAll)) {
        const QVariant all = setari.value(NumeAll);
        // A value stored as another type is rejected rather than converted.
        if (all.typeId() != QMetaType::QString)
            Deteriorate(QStringLiteral("valoarea \"all\" nu este un text"));
        const QStringList note = CitesteAll(all.toString(), citite);
        if (!note.isEmpty())
            Mesaje::Avertizare(note.join(QLatin1Char('\n')));
    }
    // A missing key reads as "*", which means not yet chosen.
    citite.OglindescFata = setari.value(NumeOglindescFata, Nealeasa).toString();
    citite.OglindescVerso = setari.value(NumeOglindescVerso, Nealeasa).toString();
    // The base part takes all the read values in one assignment.
    static_cast<TSetariTiparire&>(*this) = citite;
    // A later object created while one is current does not replace it.
    if (!curent)
        curent = this;
}

TAllStuffReg::~TAllStuffReg()
{
    // Clearing the pointer first means Curent never returns an object that is being destroyed.
    if (curent == this)
        curent = nullptr;
    Mesaje::Protejat([this] { Salveaza(); });
}

TAllStuffReg* TAllStuffReg::Curent() { return curent; }

QString TAllStuffReg::OglindireRotire(int pagina) const
{
    switch (pagina) {
    case 0:
        return OglindescFata;
    case 1:
        return OglindescVerso;
    default:
        return Nealeasa;
    }
}

void TAllStuffReg::SeteazaOglindire(int pagina, const QString& text)
{
    if (pagina == 0)
        OglindescFata = text;
    else if (pagina == 1)
        OglindescVerso = text;
}

void TAllStuffReg::Salveaza() const
{
    QSettings setari = SetariUtilizator();
    VerificaAcces(setari, true);
    setari.beginGroup(Grup);
    // The items of "all" are always written in the order CitesteAll reads them.
    setari.setValue(NumeAll, ValoareAll(*this));
    setari.setValue(NumeOglindescFata, OglindescFata);
    setari.setValue(NumeOglindescVerso, OglindescVerso);
    Sincronizeaza(setari);
}

QString TAllStuffReg::ValoareAll(const TSetariTiparire& setari)
{
    const QLocale locala = LocalaNumere();
    // Up to 15 significant digits: 12.5 is written as "12,5" under a locale whose decimal
    // separator is a comma.
    const auto numar = [&locala](double valoare) { return locala.toString(valoare, 'g', 15); };
    // Item 0 is always written as "0", and CitesteAll does not read it.
    return ListaVirgule::Uneste({QStringLiteral("0"), Indicator(setari.Configurat), Indicator(setari.PeParteaOpusa),
        Indicator(setari.LinieVerticalaDreapta), Indicator(setari.LinieOrizontalaJos),
        QString::number(setari.ModAlimentare), numar(setari.StangaFata), numar(setari.SusFata),
        numar(setari.StangaVerso), numar(setari.SusVerso), setari.NumeImprimanta,
        QString::number(setari.IndexImprimanta)});
}

QStringList TAllStuffReg::CitesteAll(const QString& valoare, TSetariTiparire& setari)
{
    const QStringList elemente = ListaVirgule::Desparte(valoare);
    if (elemente.size() < NumarElemente)
        Deteriorate(
            QStringLiteral("valoarea \"all\" are %1 elemente in loc de %2").arg(elemente.size()).arg(NumarElemente));
    const QLocale locala = LocalaNumere();
    // The work is done on a copy, so a throw from Intreg or Margine leaves setari untouched. The
    // copy also keeps the rotation fields, which "all" does not hold.
    TSetariTiparire citite = setari;
    QStringList note;
    // Any text other than exactly "1" reads as false.
    citite.Configurat = elemente[1] == QLatin1String("1");
    citite.PeParteaOpusa = elemente[2] == QLatin1String("1");
    citite.LinieVerticalaDreapta = elemente[3] == QLatin1String("1");
    citite.LinieOrizontalaJos = elemente[4] == QLatin1String("1");
    citite.ModAlimentare = static_cast<unsigned char>(Intreg(elemente, 5, 0, ModMaxim));
    citite.StangaFata = Margine(elemente, 6, locala, note);
    citite.SusFata = Margine(elemente, 7, locala, note);
    citite.StangaVerso = Margine(elemente, 8, locala, note);
    citite.SusVerso = Margine(elemente, 9, locala, note);
    citite.NumeImprimanta = elemente[10];
    citite.IndexImprimanta = Intreg(elemente, 11, 0, std::numeric_limits<int>::max());
    // Only here, after every item has been read, do the caller's settings change.
    setari = citite;
    return note;
}

void TAllStuffReg::StergeAll()
{
    QSettings setari = SetariUtilizator();
    VerificaAcces(setari, true);
    setari.beginGroup(Grup);
    // Only "all" is removed; the two rotation keys stay.
    setari.remove(NumeAll);
    Sincronizeaza(setari);
}
