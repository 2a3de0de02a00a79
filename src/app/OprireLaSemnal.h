#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// Ends the program as a normal exit does when the system asks it to stop
// (SIGTERM at a shutdown or a closed session, SIGHUP, SIGINT): every event loop
// ends, an open dialog is left unsaved, and the database is detached.
//
// BlocheazaSemnalele runs first in main, before any thread exists, so that no
// thread ever runs a handler for these signals: the embedded engine's own
// handler would only shut the engine down and leave the program running
// without its database. The object then reads them from a signalfd in the
// event loop.
class TOprireLaSemnal : public QObject {
    Q_OBJECT
public:
    static void BlocheazaSemnalele();
    // Runs lansare with the signals unblocked in this thread, so that a program
    // it starts does not inherit them blocked. A signal already waiting then
    // takes its default action and ends the program at once, so this is for the
    // start-up, before the database is opened.
    static void FaraBlocare(const std::function<void()>& lansare);

    // Made right after the application object, before any start-up window, so
    // that a stop asked for while one is shown closes it and ends the start-up.
    explicit TOprireLaSemnal(QObject* parent = nullptr);
    ~TOprireLaSemnal() override;

    // Whether the system asked the program to stop, also by a signal still
    // waiting because no event loop ran since it came.
    static bool Ceruta();

private:
    void CitesteSemnalele();

    int descriptor_ = -1;
    QSocketNotifier* notificator_ = nullptr;
};
