/*
 * Wraps one Firebird attachment: either a local file through the in-process engine or a server
 * database over the network. Open builds the parameter block from Server or Params and attaches
 * through the dispatcher. On failure it records the cause for EsecDeschidere and then throws.
 * Prepared statements are cached by SQL text, with several per text when cursors overlap.
 * Registered TQuery objects, which are not owned, are closed by Close and InchideCursoareleDin
 * before the statements or the transaction go away.
 */
#include "datastore/Database.h"

#include "datastore/FbApi.h"
#include "datastore/InstructiunePregatita.h"
#include "datastore/Query.h"

#include <QDir>
#include <algorithm>

using namespace Firebird;

TDatabase::TDatabase() = default;

TDatabase::~TDatabase()
{
    try {
        // An EMerovat from Close is swallowed so that it cannot leave the destructor.
        Close();
    } catch (const EMerovat&) {
        // The process is ending; the engine cleans up after a lost attachment.
    }
}

QByteArray TDatabase::BlocParametri() const
{
    return FbApi::Apel([&](ThrowStatusWrapper* st) {
        IXpbBuilder* dpb = FbApi::Util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
        if (Server && !Server->utilizator.isEmpty())
            dpb->insertString(st, isc_dpb_user_name, Server->utilizator.toUtf8().constData());
        if (Server && !Server->parola.isEmpty())
            dpb->insertString(st, isc_dpb_password, Server->parola.toUtf8().constData());
        // Params is read only for a local file. Each entry splits at its first '=', and the key is
        // compared without regard to case. "password=a=b" gives the key PASSWORD and the value
        // "a=b"; other keys are ignored.
        for (const QString& parametru : Server ? QStringList() : Params) {
            const QString cheie = parametru.section(QLatin1Char('='), 0, 0).trimmed().toUpper();
            const QByteArray valoare = parametru.section(QLatin1Char('='), 1).toUtf8();
            if (cheie == QLatin1String("USER_NAME"))
                dpb->insertString(st, isc_dpb_user_name, valoare.constData());
            else if (cheie == QLatin1String("PASSWORD"))
                dpb->insertString(st, isc_dpb_password, valoare.constData());
        }
        dpb->insertString(st, isc_dpb_lc_ctype, "UTF8");
        // A file only through the engine inside this process, a server's
        // database only through the network.
        dpb->insertString(st, isc_dpb_config, Server ? "Providers=Remote" : "Providers=Engine12");
        // The buffer belongs to the builder, so it is copied out before dispose frees it.
        QByteArray bloc(reinterpret_cast<const char*>(dpb->getBuffer(st)),
                        static_cast<int>(dpb->getBufferLength(st)));
        dpb->dispose();
        return bloc;
    });
}

void TDatabase::Open()
{
    // A repeated Open keeps the current attachment and changes nothing.
    if (atasare_)
        return;
    FbApi::PregatesteDosarBlocari();
    const QByteArray dpb = BlocParametri();
    const QByteArray cale = Server ? Server->SirConectare().toUtf8()
                                   : QFile::encodeName(QDir::toNativeSeparators(DatabaseName));
    if (!furnizor_)
        furnizor_ = FbApi::Master()->getDispatcher();
    // A checking status rather than a throwing one, so that CauzaDeschidere can classify the
    // engine's codes before the status is disposed.
    CheckStatusWrapper status(FbApi::Master()->getStatus());
    atasare_ = furnizor_->attachDatabase(&status, cale.constData(), static_cast<unsigned>(dpb.size()),
                                         reinterpret_cast<const unsigned char*>(dpb.constData()));
    const bool esuat = status.getState() & IStatus::STATE_ERRORS;
    // Cleared on every attempt, so EsecDeschidere reports only the latest Open.
    esec_.reset();
    QString detalii;
    if (esuat) {
        esec_ = TEsecDeschidere{CauzaDeschidere(&status), FbApi::TextEroare(&status)};
        detalii = FbApi::DetaliiEroare(&status);
    }
    status.dispose();
    if (!esuat)
        return;
    atasare_ = nullptr;
    // The engine's codes go to the support log with the message.
    throw EMerovat(Server ? MesajDeschidereServer(esec_->cauza, *Server, esec_->textMotor)
                          : MesajDeschidere(esec_->cauza, DatabaseName, esec_->textMotor),
                   detalii);
}

QString TDatabase::Descriere() const
{
    return Server ? Server->Descriere() : QLatin1Char('"') + QDir::toNativeSeparators(DatabaseName) + QLatin1Char('"');
}

void TDatabase::Close()
{
    // Cursors are closed first and the cached statements dropped next, both before the attachment
    // they run on is detached.
    for (TQuery* q : interogari_)
        q->Close();
    instructiuni_.clear();
    if (atasare_) {
        IAttachment* atasare = atasare_;
        // Cleared before detach, so even when detach throws the object reports not connected, and
        // a second Close does not detach again.
        atasare_ = nullptr;
        FbApi::Apel([&](ThrowStatusWrapper* st) { atasare->detach(st); });
    }
    if (furnizor_) {
        furnizor_->release();
        furnizor_ = nullptr;
    }
}

TInstructiunePregatita& TDatabase::Instructiune(const QString& sql, ITransaction* tr)
{
    // A second cursor on the same SQL, opened while the first is still busy, gets its own
    // statement. The unique_ptr keeps each returned reference valid as the vector grows.
    auto& lista = instructiuni_[sql];
    for (auto& instructiune : lista) {
        if (!instructiune->ocupata)
            return *instructiune;
    }
    lista.push_back(std::make_unique<TInstructiunePregatita>(atasare_, tr, sql));
    return *lista.back();
}

void TDatabase::ElibereazaInstructiuni()
{
    for (auto it = instructiuni_.begin(); it != instructiuni_.end();) {
        auto& lista = it->second;
        lista.erase(std::remove_if(lista.begin(), lista.end(),
                                   [](const auto& i) { return !i->ocupata; }),
                    lista.end());
        // Texts left with no statement are dropped from the map, so NumarInstructiuni counts only
        // the statements still held.
        it = lista.empty() ? instructiuni_.erase(it) : std::next(it);
    }
}

int TDatabase::NumarInstructiuni() const
{
    int numar = 0;
    for (const auto& [sql, lista] : instructiuni_)
        numar += static_cast<int>(lista.size());
    return numar;
}

void TDatabase::InregistreazaQuery(TQuery* q) { interogari_.push_back(q); }

void TDatabase::ScoateQuery(TQuery* q)
{
    interogari_.erase(std::remove(interogari_.begin(), interogari_.end(), q), interogari_.end());
}

void TDatabase::InchideCursoareleDin(ITransaction* tr)
{
    for (TQuery* q : interogari_) {
        if (q->TranzactieCursor() == tr)
            q->Close();
    }
}
