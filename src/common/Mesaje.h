#pragma once

#include <QString>

// How the program speaks to the user in message boxes. The shell installs an
// implementation over QMessageBox; tests install one that records and answers.
// Until one is installed, messages go to the standard error stream.
class IMesaje {
public:
    virtual ~IMesaje() = default;
    // A warning with an "OK" button; returns when the user closed it.
    virtual void Avertizare(const QString& text) = 0;
};

namespace Mesaje {
void SetImplementare(IMesaje* implementare);
void Avertizare(const QString& text);
}
