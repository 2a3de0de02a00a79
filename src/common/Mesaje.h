#pragma once

#include <QString>
#include <functional>

// How the program speaks to the user in message boxes. The shell installs an
// implementation over QMessageBox; tests install one that records and answers.
// Until one is installed, messages go to the standard error stream and
// confirmations are answered No. Either way every message is also written to
// the support log (JurnalMesaje), with the window it came from.
class IMesaje {
public:
    virtual ~IMesaje() = default;
    virtual void Informare(const QString& text) = 0;    // plain text, an "OK" button
    virtual void Avertizare(const QString& text) = 0;   // warning icon, an "OK" button
    virtual void Eroare(const QString& text) = 0;       // a failed action, an "OK" button
    virtual bool Confirmare(const QString& text) = 0;   // question icon, Yes and No; true for Yes
};

namespace Mesaje {
void SetImplementare(IMesaje* implementare);
void Informare(const QString& text);
void Avertizare(const QString& text);
// The details (the database engine's text and codes) go to the log only.
void Eroare(const QString& text, const QString& detalii = QString());
bool Confirmare(const QString& text);

// Runs a user action; an error it raises is shown in a message box (its
// details logged) and the program goes on. Returns false when the action failed.
bool Protejat(const std::function<void()>& actiune);
}
