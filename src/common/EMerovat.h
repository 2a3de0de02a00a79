#pragma once

#include <QString>
#include <stdexcept>

// The program's one exception: carries a message meant for the user, in Romanian,
// or the database engine's own text; and, for the support log, the engine's
// details (its text and error codes) when the failure came from the engine.
class EMerovat : public std::runtime_error {
public:
    explicit EMerovat(const QString& mesaj, const QString& detalii = QString())
        : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj), detalii_(detalii) {}

    const QString& Mesaj() const { return mesaj_; }
    const QString& Detalii() const { return detalii_; }

private:
    QString mesaj_;
    QString detalii_;
};
