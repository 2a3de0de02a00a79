#include "printing/ListaParticularizareTextArea.h"

#include "common/DosarProgram.h"
#include "common/EMerovat.h"
#include "common/Mesaje.h"
#include "printing/FluxEtichetat.h"
#include "printing/FontFormular.h"
#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

// The format of the list and the newest version of a record.
constexpr qint32 FormatLista = 0;
constexpr qint32 VersiuneInregistrare = 2;

QString NumeFisier(const QString& cale)
{
    return QStringLiteral("Fisierul de particularizari \"%1\"").arg(cale);
}

// A shift moves an area by half a millimetre either way at most: any other
// value was not written by this program, and could put the text off the sheet.
void VerificaDeplasare(qint32 deplasare, const QString& directie, const QString& zona, const QString& sursa)
{
    if (deplasare < -1 || deplasare > 1)
        throw EMerovat(QStringLiteral("%1 este deteriorat: campul \"%2\" are deplasarea %3 %4; poate fi doar -1, 0 "
                                      "sau 1 (jumatati de milimetru).")
                           .arg(sursa, zona, directie, QString::number(deplasare)));
}

TParticularizareTextArea CitesteInregistrare(TFluxEtichetat& flux, const QString& sursa)
{
    const qint32 versiune = flux.CitesteIntreg();
    if (versiune < 0 || versiune > VersiuneInregistrare)
        throw EMerovat(QStringLiteral("Invalid format"));
    TParticularizareTextArea r;
    r.NumeFormular = flux.CitesteText();
    r.NumeZona = flux.CitesteText();
    r.Aliniere = flux.CitesteIntreg();
    r.DeplasareOrizontala = flux.CitesteIntreg();
    r.DeplasareVerticala = flux.CitesteIntreg();
    VerificaDeplasare(r.DeplasareOrizontala, QStringLiteral("orizontala"), r.NumeZona, sursa);
    VerificaDeplasare(r.DeplasareVerticala, QStringLiteral("verticala"), r.NumeZona, sursa);
    r.NumeFont = flux.CitesteText();
    if (versiune >= 1)
        r.TextRedefinit = flux.CitesteText();
    if (versiune >= 2) {
        r.Italic = flux.CitesteIntreg();
        r.Bold = flux.CitesteIntreg();
        r.NumeFontSistem = flux.CitesteText();
    }
    return r;
}

void ScrieInregistrare(TFluxEtichetat& flux, const TParticularizareTextArea& r)
{
    flux.ScrieIntreg(VersiuneInregistrare);
    flux.ScrieText(r.NumeFormular);
    flux.ScrieText(r.NumeZona);
    flux.ScrieIntreg(r.Aliniere);
    flux.ScrieIntreg(r.DeplasareOrizontala);
    flux.ScrieIntreg(r.DeplasareVerticala);
    flux.ScrieText(r.NumeFont);
    flux.ScrieText(r.TextRedefinit);
    flux.ScrieIntreg(r.Italic);
    flux.ScrieIntreg(r.Bold);
    flux.ScrieText(r.NumeFontSistem);
}

// The first free name beside the file: "<file>.necitit", then "<file>.necitit1", ...
QString NumeDeoparte(const QString& cale)
{
    const QString baza = cale + QStringLiteral(".necitit");
    QString nume = baza;
    for (int i = 1; QFile::exists(nume); ++i)
        nume = baza + QString::number(i);
    return nume;
}

// Tells the user once, after the current event: the list is often first needed
// while an area paints, where no message box may open.
void AnuntaLaPrimaOcazie(const QString& text)
{
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [text] { Mesaje::Avertizare(text); });
    else
        Mesaje::Avertizare(text);
}

// A file that cannot be read is renamed out of the way, never overwritten, and
// the program goes on with an empty list, which the next save writes afresh.
// Where the rename is refused, replacing the file is refused alike, so the
// saves fail and the file stays whole.
void PuneDeoparte(const QString& cale, const QString& eroare)
{
    QFile fisier(cale);
    const QString deoparte = NumeDeoparte(cale);
    const QString urmare = fisier.rename(deoparte)
        ? QStringLiteral("Fisierul \"%1\" a fost pastrat neschimbat sub numele \"%2\". Campurile se tiparesc "
                         "fara particularizari pana cand le stabiliti din nou.").arg(cale, deoparte)
        : QStringLiteral("Fisierul \"%1\" nu a putut fi redenumit in \"%2\" (%3) si ramane neatins. Campurile "
                         "se tiparesc fara particularizari, iar cele noi nu pot fi salvate pana cand fisierul "
                         "nu este mutat.").arg(cale, deoparte, fisier.errorString());
    AnuntaLaPrimaOcazie(QStringLiteral("Particularizarile campurilor nu au putut fi citite:\n%1\n\n%2").arg(eroare, urmare));
}

QString& CaleAleasa()
{
    static QString cale;
    return cale;
}

std::unique_ptr<TListaParticularizareTextArea>& ListaCurenta()
{
    static std::unique_ptr<TListaParticularizareTextArea> lista;
    return lista;
}

}

TListaParticularizareTextArea::TListaParticularizareTextArea(const QString& caleFisier) : caleFisier_(caleFisier) {}

void TListaParticularizareTextArea::Incarca()
{
    QFile fisier(caleFisier_);
    if (!fisier.exists())
        return;
    if (!fisier.open(QIODevice::ReadOnly))
        throw EMerovat(QStringLiteral("%1 nu poate fi deschis: %2").arg(NumeFisier(caleFisier_), fisier.errorString()));
    TFluxEtichetat flux(fisier.readAll(), NumeFisier(caleFisier_));
    if (fisier.error() != QFileDevice::NoError)
        throw EMerovat(QStringLiteral("%1 nu poate fi citit: %2").arg(NumeFisier(caleFisier_), fisier.errorString()));

    if (flux.CitesteIntreg() != FormatLista)
        throw EMerovat(QStringLiteral("Invalid format"));
    const qint32 numar = flux.CitesteIntreg();
    if (numar < 0)
        throw EMerovat(QStringLiteral("%1 este deteriorat: numarul de inregistrari este %2.")
                           .arg(NumeFisier(caleFisier_))
                           .arg(numar));
    // The count is not trusted for an allocation: each record is read, or the
    // stream fails, before the next one is added.
    std::vector<TParticularizareTextArea> citite;
    for (qint32 i = 0; i < numar; ++i)
        citite.push_back(CitesteInregistrare(flux, NumeFisier(caleFisier_)));
    inregistrari_ = std::move(citite);
}

void TListaParticularizareTextArea::Salveaza() const
{
    TFluxEtichetat flux;
    flux.ScrieIntreg(FormatLista);
    flux.ScrieIntreg(qint32(inregistrari_.size()));
    for (const TParticularizareTextArea& r : inregistrari_)
        ScrieInregistrare(flux, r);

    // Written beside and then put in place, so a failed write leaves the old file whole.
    QSaveFile fisier(caleFisier_);
    if (!fisier.open(QIODevice::WriteOnly) || fisier.write(flux.Date()) != flux.Date().size() || !fisier.commit())
        throw EMerovat(QStringLiteral("%1 nu poate fi scris: %2").arg(NumeFisier(caleFisier_), fisier.errorString()));
}

TListaParticularizareTextArea& ListaParticularizari()
{
    std::unique_ptr<TListaParticularizareTextArea>& lista = ListaCurenta();
    if (!lista) {
        const QString cale = CaleAleasa().isEmpty() ? DosarDate() + QStringLiteral("licenta.lic") : CaleAleasa();
        lista = std::make_unique<TListaParticularizareTextArea>(cale);
        try {
            lista->Incarca();
        } catch (const EMerovat& e) {
            PuneDeoparte(cale, e.Mesaj());
        }
    }
    return *lista;
}

void FolosesteFisierulParticularizari(const QString& caleFisier)
{
    CaleAleasa() = caleFisier;
    ListaCurenta().reset();
}

const QObject& FormularZonei(const TFormularTextArea& zona)
{
    const TFormularDePrintat* pagina = zona.Pagina();
    if (!pagina)
        return zona;
    if (const QObject* formular = pagina->parent())
        return *formular;
    return *pagina;
}

TParticularizareTextArea* Particularizare(const TFormularTextArea& zona, bool creeaza)
{
    const QObject& formular = FormularZonei(zona);
    const QString numeFormular = formular.objectName();
    const QString numeZona = zona.objectName();
    TListaParticularizareTextArea& lista = ListaParticularizari();
    std::vector<TParticularizareTextArea>& inregistrari = lista.Inregistrari();

    const auto ultima = std::find_if(inregistrari.rbegin(), inregistrari.rend(), [&](const TParticularizareTextArea& r) {
        return r.NumeFormular == numeFormular && r.NumeZona == numeZona;
    });
    TParticularizareTextArea* r = nullptr;
    if (ultima != inregistrari.rend()) {
        r = &*ultima;
    } else if (creeaza) {
        TParticularizareTextArea noua;
        noua.NumeFormular = numeFormular;
        noua.NumeZona = numeZona;
        inregistrari.push_back(noua);
        r = &inregistrari.back();
        lista.Salveaza();
    } else {
        return nullptr;
    }
    r->Font = r->NumeFont.isEmpty() ? nullptr
                                    : formular.findChild<TFontFormular*>(r->NumeFont, Qt::FindDirectChildrenOnly);
    return r;
}
