#pragma once

#include <QByteArray>
#include <QString>

// The values of the customisation file: integers and texts, each behind a tag
// byte, numbers little-endian. Writing picks the shortest form of a value;
// reading accepts every form the file may hold. A file that ends too early or
// holds another tag than expected raises EMerovat naming the source and the byte.
class TFluxEtichetat {
public:
    // A stream to write to.
    TFluxEtichetat() = default;
    // A stream over bytes read from `sursa` (named in the read errors, for
    // instance: Fisierul de particularizari "/cale/licenta.lic").
    TFluxEtichetat(QByteArray date, QString sursa);

    void ScrieIntreg(qint32 valoare);
    void ScrieText(const QString& text);
    const QByteArray& Date() const { return date_; }

    qint32 CitesteIntreg();
    QString CitesteText();

private:
    // The next `numar` bytes, after checking that the stream still holds them.
    const char* Octeti(qint64 numar);
    template <typename T> T Numar();
    [[noreturn]] void Deteriorat(const QString& detaliu) const;

    QByteArray date_;
    QString sursa_;
    qsizetype pozitie_ = 0;
};
