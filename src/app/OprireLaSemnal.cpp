/*
 * Turns SIGTERM, SIGHUP and SIGINT into a stop request. The signals stay blocked, a signalfd
 * collects them and a socket notifier wakes the event loop, which sets ceruta and exits the loop.
 * ceruta is file-static, so Ceruta works without an object; activa points to the object owning the
 * descriptor, so Ceruta can also drain signals that arrived while no loop ran.
 */
#include "app/OprireLaSemnal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

sigset_t Semnale()
{
    sigset_t semnale;
    sigemptyset(&semnale);
    for (int semnal : {SIGTERM, SIGHUP, SIGINT})
        sigaddset(&semnale, semnal);
    return semnale;
}

TOprireLaSemnal* activa = nullptr;
bool ceruta = false;

}

void TOprireLaSemnal::BlocheazaSemnalele()
{
    const sigset_t semnale = Semnale();
    pthread_sigmask(SIG_BLOCK, &semnale, nullptr);
}

void TOprireLaSemnal::FaraBlocare(const std::function<void()>& lansare)
{
    const sigset_t semnale = Semnale();
    sigset_t inainte;
    // inainte records the mask in force so it can be put back whole afterwards.
    pthread_sigmask(SIG_UNBLOCK, &semnale, &inainte);
    lansare();
    pthread_sigmask(SIG_SETMASK, &inainte, nullptr);
}

TOprireLaSemnal::TOprireLaSemnal(QObject* parent) : QObject(parent)
{
    const sigset_t semnale = Semnale();
    // Non-blocking, so the read loop in CitesteSemnalele stops once the queue is empty instead of
    // waiting.
    descriptor_ = ::signalfd(-1, &semnale, SFD_CLOEXEC | SFD_NONBLOCK);
    if (descriptor_ < 0) {
        // Without the descriptor the signals keep their default action: the program ends.
        pthread_sigmask(SIG_UNBLOCK, &semnale, nullptr);
        return;
    }
    activa = this;
    notificator_ = new QSocketNotifier(descriptor_, QSocketNotifier::Read, this);
    // Every event loop ends, the modal ones of the start-up windows included.
    connect(notificator_, &QSocketNotifier::activated, this, [this] {
        CitesteSemnalele();
        if (ceruta)
            QCoreApplication::exit(0);
    });
}

void TOprireLaSemnal::CitesteSemnalele()
{
    signalfd_siginfo informatii;
    // Each full read takes one queued signal; a short or failed read ends the loop.
    while (::read(descriptor_, &informatii, sizeof informatii) == static_cast<ssize_t>(sizeof informatii))
        ceruta = true;
}

bool TOprireLaSemnal::Ceruta()
{
    if (activa)
        activa->CitesteSemnalele();
    return ceruta;
}

TOprireLaSemnal::~TOprireLaSemnal()
{
    // Only this object's own registration is cleared, so destroying another instance leaves activa
    // alone.
    if (activa == this)
        activa = nullptr;
    delete notificator_;
    if (descriptor_ >= 0)
        ::close(descriptor_);
}
