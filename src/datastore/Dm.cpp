/*
 * Owns the program's single connection, transaction and query set, and drives start-up: it locates
 * or creates the working file, opens it, optionally backs it up, then brings the schema, entity
 * tables and profile up to date. The published instance, the splash callback and the
 * automatic-copy switch are process-wide statics. Reconecteaza swaps the connection and falls back
 * to the previous one on failure. The value and template calls delegate to free functions.
 */
#include "datastore/Dm.h"

#include "common/DreptAcces.h"
#include "common/EMerovat.h"
#include "common/Mesaje.h"
#include "datastore/BazaDeLucru.h"
#include "datastore/CopiiAutomate.h"
#include "datastore/IndexLista.h"
#include "datastore/LegaturaInregistrare.h"
#include "datastore/NumeTabel.h"
#include "datastore/PasPornire.h"
#include "datastore/Schema.h"
#include "datastore/Sincronizare.h"
#include "datastore/Valori.h"
#include "profile/RegistruProfil.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

namespace {
TDm* instanta = nullptr;
std::function<bool(const QString&)> showSplash;
bool copiiAutomate = false;
}

TDm::TDm(const QString& dosarProgram)
    : Tr(Db), Q1(Db, Tr), Q2(Db, Tr), Q3(Db, Tr), Q4(Db, Tr), Q5(Db, Tr), Q6(Db, Tr),
      dosarProgram_(dosarProgram)
{
    // The folder gets a trailing slash so that names can be appended directly: "/opt/m" becomes
    // "/opt/m/", and the blank file is then "/opt/m/BLANK.FDB".
    if (!dosarProgram_.endsWith(QLatin1Char('/')))
        dosarProgram_ += QLatin1Char('/');
    dosarDate_ = DosarDate(dosarProgram_);
}

TDm::~TDm()
{
    if (instanta == this)
        instanta = nullptr;
}

TDm* TDm::Instanta() { return instanta; }

void TDm::SetShowSplash(std::function<bool(const QString&)> afisare) { showSplash = std::move(afisare); }

void TDm::SetCopiiAutomate(bool faCopii) { copiiAutomate = faCopii; }

QString TDm::CaleBazaDeLucru() const
{
    const TClasaProfilDiploma* profil = ProfilInregistrat();
    if (!profil)
        throw EMerovat(QStringLiteral("NU ai definit profilul diplomei"));
    // With data folder "/d/" and base name "X", this gives "/d/DB/X.FDB".
    return dosarDate_ + QStringLiteral("DB/") + profil->NumeBazaDate() + QStringLiteral(".FDB");
}

void TDm::DataModuleCreate()
{
    if (showSplash && !showSplash(QStringLiteral("Comun")))
        return;
    DeschideSiPregateste(copiiAutomate);
}

void TDm::DeschideSiPregateste(bool copieZilnica)
{
    // A server database gets no blank file and no daily copy, only opening and preparation.
    if (Conexiune.server) {
        DeschideBazaServer(*this, Conexiune);
        instanta = this;
        PregatesteBaza();
        return;
    }
    const QString caleLucru = CaleBazaDeLucru();
    const QString dosarBaze = dosarDate_ + QStringLiteral("DB");
    if (!QDir().mkpath(dosarBaze)) {
        // The obstacle is on the nearest folder that exists (the data folder may be made here too).
        QString existent = dosarBaze;
        // Walks up to the nearest existing folder; the root check ends the walk even when nothing
        // on the path exists.
        while (!QFileInfo::exists(existent) && !QDir(existent).isRoot())
            existent = QFileInfo(existent).path();
        const auto piedica = PiedicaAcces(existent, true);
        throw EMerovat(QStringLiteral("Nu pot crea dosarul bazei de date \"%1\". %2")
                           .arg(QDir::toNativeSeparators(dosarBaze),
                                piedica ? MesajPiedica(*piedica, true)
                                        : QStringLiteral("Verificati ca dosarul \"%1\" permite scrierea.")
                                              .arg(QDir::toNativeSeparators(existent))));
    }
    const bool bazaNoua = !QFile::exists(caleLucru);
    if (bazaNoua) {
        const QString caleBlank = dosarProgram_ + QStringLiteral("BLANK.FDB");
        if (!QFile::exists(caleBlank)) {
            Mesaje::Avertizare(QStringLiteral("Nu exista baza de date curenta si nu gasesc baza de date "
                                              "\"BLANK\" pentru initializare.\nDB Curent:%1\nDB Blank:%2")
                                   .arg(QDir::toNativeSeparators(caleLucru),
                                        QDir::toNativeSeparators(caleBlank)));
            // Ends the process at once, without running destructors or atexit handlers.
            std::_Exit(1);
        }
        CreeazaDinBlank(*this, caleBlank, caleLucru);
    }
    DeschideBazaProgramului(*this, caleLucru);
    // Published before preparation, and left set if preparation then throws.
    instanta = this;
    // A database just made from the blank one holds nothing worth a copy.
    if (copieZilnica && !bazaNoua)
        CopiiAutomate::CopieZilnica(caleLucru, QDateTime::currentDateTime());
    // Preparation follows the copy, so the copy holds the database as it was before any schema
    // change.
    PregatesteBaza();
}

void TDm::Redeschide()
{
    // Reuses DatabaseName or Server as they stand; no blank file is used and no copy is made.
    Db.Open();
    PregatesteBaza();
}

void TDm::Reconecteaza(const TConexiune& conexiune)
{
    const TConexiune veche = Conexiune;
    const bool eraDeschisa = Db.Connected();
    // The connection may be lost already (a server that stopped).
    InchideFaraErori(*this);
    Conexiune = conexiune;
    try {
        DeschideSiPregateste(false);
    } catch (const EMerovat&) {
        // On failure, whatever was half opened is closed, the old Conexiune is restored and
        // reopened only if it was open before, and the first error is rethrown. A failure of the
        // reopen is dropped.
        InchideFaraErori(*this);
        Conexiune = veche;
        if (eraDeschisa) {
            try {
                DeschideSiPregateste(false);
            } catch (const EMerovat&) {
                // The database used before is gone too; the new one's error says what to do.
            }
        }
        throw;
    }
}

void TDm::PregatesteBaza()
{
    // Dropped first, so that no value resolution during the steps below uses a profile read from
    // the database opened before.
    ProfilMemorat.reset();
    try {
        UpgradeSchema(*this);
        PasPornire(*this, [this] { SyncTabele(*this); });
        CreateEntityTables(*this);
        PasPornire(*this, [this] { SyncTipuriDeDate(*this); });
        PasPornire(*this, [this] { SyncProfil(*this); });
        PasPornire(*this, [this] { AsiguraIndexLista(*this); });
    } catch (const EMerovat& e) {
        // Every EMerovat, including a derived EConflict, leaves here as a plain EMerovat that
        // names the database.
        throw EMerovat(QStringLiteral("Baza de date %1 nu a putut fi pregatita pentru lucru: %2")
                           .arg(Db.Descriere(), e.Mesaj()));
    }
}

QString TDm::GetValoare(const QString& formular, const QString& pagina, const QString& camp, int idElev)
{
    return ValoareCamp(*this, formular, pagina, camp, TInregistrare{QStringLiteral("ELEVI"), idElev});
}

QString TDm::ParseExp(const QString& sablon, int id)
{
    return ExpandeazaSablon(*this, sablon, TInregistrare{QStringLiteral("ELEVI"), id});
}

QString TDm::ParseExpInregistrare(const QString& sablon, const QString& tabel, int id)
{
    return ExpandeazaSablon(*this, sablon, TInregistrare{VerificaNumeTabel(tabel), id});
}

void TDm::LegaElev(int idElev, const QString& tabel, std::optional<int> idInregistrare)
{
    LegaElevDeInregistrare(*this, idElev, tabel, idInregistrare);
}

std::optional<int> TDm::InregistrareLegata(int idElev, const QString& tabel)
{
    return InregistrareLegataDeElev(*this, idElev, tabel);
}
