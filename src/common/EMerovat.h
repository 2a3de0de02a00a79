#pragma once

#include <QString>
#include <stdexcept>

// The program's one exception: carries a message meant for the user, in Romanian,
// or the database engine's own text.
class EMerovat : public std::runtime_error {
public:
    explicit EMerovat(const QString& mesaj)
        : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}

    const QString& Mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};
