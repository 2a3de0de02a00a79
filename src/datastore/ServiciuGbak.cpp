#include "datastore/ServiciuGbak.h"

#include "datastore/Conexiune.h"
#include "datastore/FbApi.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <ibase.h>
#include <unistd.h>
#include <vector>

using namespace Firebird;

namespace {

QByteArray Cale(const QString& cale) { return QFile::encodeName(QDir::toNativeSeparators(cale)); }

QByteArray Bloc(IXpbBuilder* bloc, ThrowStatusWrapper* st)
{
    return QByteArray(reinterpret_cast<const char*>(bloc->getBuffer(st)), static_cast<int>(bloc->getBufferLength(st)));
}

// The embedded engine's services when server is null, else the server's, as its user.
QByteArray BlocAtasare(ThrowStatusWrapper* st, const TConexiune* server)
{
    IXpbBuilder* spb = FbApi::Util()->getXpbBuilder(st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
    spb->insertString(st, isc_spb_user_name, server ? server->utilizator.toUtf8().constData() : "SYSDBA");
    if (server)
        spb->insertString(st, isc_spb_password, server->parola.toUtf8().constData());
    spb->insertString(st, isc_spb_config, server ? "Providers=Remote" : "Providers=Engine12");
    const QByteArray bloc = Bloc(spb, st);
    spb->dispose();
    return bloc;
}

// The service manager, attached as BlocAtasare says; released with its provider.
class TServiciu {
public:
    TServiciu(ThrowStatusWrapper* st, const TConexiune* server) : furnizor_(FbApi::Master()->getDispatcher())
    {
        const QByteArray atasare = BlocAtasare(st, server);
        const QByteArray nume = server ? server->SirServicii().toUtf8() : QByteArrayLiteral("service_mgr");
        serviciu_ = furnizor_->attachServiceManager(st, nume.constData(), static_cast<unsigned>(atasare.size()),
                                                    reinterpret_cast<const unsigned char*>(atasare.constData()));
    }
    ~TServiciu()
    {
        if (serviciu_)
            serviciu_->release();
        furnizor_->release();
    }
    TServiciu(const TServiciu&) = delete;
    TServiciu& operator=(const TServiciu&) = delete;

    IService* operator->() const { return serviciu_; }
    void Detaseaza(ThrowStatusWrapper* st)
    {
        serviciu_->detach(st);
        serviciu_ = nullptr;
    }

private:
    IProvider* furnizor_;
    IService* serviciu_ = nullptr;
};

// Starts the action that pornire describes on serviciu.
void Porneste(TServiciu& serviciu, ThrowStatusWrapper* st, const std::function<void(IXpbBuilder*, ThrowStatusWrapper*)>& pornire)
{
    IXpbBuilder* spb = FbApi::Util()->getXpbBuilder(st, IXpbBuilder::SPB_START, nullptr, 0);
    QByteArray start;
    try {
        pornire(spb, st);
        start = Bloc(spb, st);
    } catch (...) {
        spb->dispose();
        throw;
    }
    spb->dispose();
    serviciu->start(st, static_cast<unsigned>(start.size()), reinterpret_cast<const unsigned char*>(start.constData()));
}

// A piece of the service's answer: the bytes after an item's 2-byte length.
int Lungime(const unsigned char* p) { return static_cast<int>(isc_portable_integer(p, 2)); }

// Starts the action described by pornire and passes on every line of its
// output until the service has finished. gbak reports some failures only in its
// output, so the action counts as done only when its closing line (sfarsit)
// was seen. A request for input is gbak asking for the next volume of a backup
// that ended too soon: it is answered with an empty line, which ends the run.
void Ruleaza(const std::function<void(IXpbBuilder*, ThrowStatusWrapper*)>& pornire, const char* sfarsit,
             const ServiciuGbak::Linie& linie)
{
    QStringList erori;
    bool terminat = false;
    FbApi::Apel([&](ThrowStatusWrapper* st) {
        TServiciu serviciu(st, nullptr);
        Porneste(serviciu, st, [&](IXpbBuilder* spb, ThrowStatusWrapper* st) {
            pornire(spb, st);
            spb->insertTag(st, isc_spb_verbose);
        });

        const unsigned char cerere[] = {isc_info_svc_line, isc_info_svc_stdin};
        const unsigned char raspunsGol[] = {isc_info_svc_line, 0, 0};
        unsigned char raspuns[16384];
        bool cereIntrare = false;
        for (bool gata = false; !gata;) {
            serviciu->query(st, cereIntrare ? sizeof raspunsGol : 0, cereIntrare ? raspunsGol : nullptr, sizeof cerere,
                            cerere, sizeof raspuns, raspuns);
            bool iesireGoala = false;
            cereIntrare = false;
            for (const unsigned char* p = raspuns; p < raspuns + sizeof raspuns && *p != isc_info_end;) {
                const unsigned char element = *p++;
                if (element == isc_info_svc_line) {
                    const int lungime = Lungime(p);
                    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(p + 2), lungime);
                    p += 2 + lungime;
                    iesireGoala = lungime == 0;
                    if (text.contains(QLatin1String("ERROR")))
                        erori << text.trimmed();
                    if (text.contains(QLatin1String(sfarsit)))
                        terminat = true;
                    if (linie && lungime > 0)
                        linie(text);
                } else if (element == isc_info_svc_stdin) {
                    cereIntrare = isc_portable_integer(p, 4) > 0;
                    p += 4;
                } else if (element == isc_info_truncated || element == isc_info_data_not_ready) {
                    continue;
                } else {
                    break;
                }
            }
            gata = iesireGoala && !cereIntrare;
        }
        serviciu.Detaseaza(st);
    });
    if (!terminat)
        throw EMerovat(erori.isEmpty() ? QStringLiteral("Serviciul de copiere s-a oprit inainte de sfarsit.")
                                       : erori.join(QLatin1Char('\n')));
}

}

namespace ServiciuGbak {

void Salveaza(const QString& baza, const QString& fisier, const Linie& linie)
{
    Ruleaza(
        [&](IXpbBuilder* spb, ThrowStatusWrapper* st) {
            spb->insertTag(st, isc_action_svc_backup);
            spb->insertString(st, isc_spb_dbname, Cale(baza).constData());
            spb->insertString(st, isc_spb_bkp_file, Cale(fisier).constData());
        },
        "closing file, committing, and finishing", linie);
}

void SalveazaDePeServer(const TConexiune& server, const QString& fisier)
{
    QFile iesire(fisier);
    if (!iesire.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EMerovat(QStringLiteral("Fisierul \"%1\" nu poate fi scris: %2")
                           .arg(QDir::toNativeSeparators(fisier), iesire.errorString()));
    FbApi::Apel([&](ThrowStatusWrapper* st) {
        TServiciu serviciu(st, &server);
        Porneste(serviciu, st, [&](IXpbBuilder* spb, ThrowStatusWrapper* st) {
            spb->insertTag(st, isc_action_svc_backup);
            spb->insertString(st, isc_spb_dbname, server.cale.toUtf8().constData());
            // The backup comes through the service's output, written here into the file.
            spb->insertString(st, isc_spb_bkp_file, "stdout");
        });
        const unsigned char cerere[] = {isc_info_svc_to_eof};
        std::vector<unsigned char> raspuns(65535);
        for (bool gata = false; !gata;) {
            serviciu->query(st, 0, nullptr, sizeof cerere, cerere, static_cast<unsigned>(raspuns.size()), raspuns.data());
            bool maiSunt = false;
            int primite = 0;
            for (const unsigned char* p = raspuns.data(); p < raspuns.data() + raspuns.size() && *p != isc_info_end;) {
                const unsigned char element = *p++;
                if (element == isc_info_svc_to_eof) {
                    primite = Lungime(p);
                    if (iesire.write(reinterpret_cast<const char*>(p + 2), primite) != primite)
                        throw EMerovat(QStringLiteral("Fisierul \"%1\" nu poate fi scris: %2")
                                           .arg(QDir::toNativeSeparators(fisier), iesire.errorString()));
                    p += 2 + primite;
                } else if (element == isc_info_truncated || element == isc_info_data_not_ready) {
                    maiSunt = true;
                } else {
                    break;
                }
            }
            gata = primite == 0 && !maiSunt;
        }
        serviciu.Detaseaza(st);
    });
    if (!iesire.flush() || iesire.size() == 0)
        throw EMerovat(QStringLiteral("Serverul nu a trimis nimic din copia de siguranta."));
}

void Restaureaza(const QString& fisier, const QString& baza, Indecsi indecsi, const Linie& linie)
{
    // The engine's gbak asks on the process's terminal for the next volume of a
    // backup that ends too soon; with no terminal to read it meets end of input
    // and fails, instead of waiting for an answer nobody can give.
    if (::isatty(STDIN_FILENO))
        std::freopen("/dev/null", "r", stdin);
    Ruleaza(
        [&](IXpbBuilder* spb, ThrowStatusWrapper* st) {
            spb->insertTag(st, isc_action_svc_restore);
            spb->insertString(st, isc_spb_bkp_file, Cale(fisier).constData());
            spb->insertString(st, isc_spb_dbname, Cale(baza).constData());
            spb->insertInt(st, isc_spb_options,
                           isc_spb_res_create | (indecsi == Indecsi::Inactivi ? isc_spb_res_deactivate_idx : 0));
        },
        "finishing, closing, and going home", linie);
}

}
