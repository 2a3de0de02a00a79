#pragma once

#include <QIODevice>
#include <QString>
#include <memory>

// One part of a zip archive, read as it inflates through a handle of its own, so
// that a part never sits in memory whole. Reading fails once more than MarimeMaxima
// bytes came out (a zip bomb), when the compressed data are damaged or when the
// CRC at the end does not match; Eroare then says why.
class TIntrareZip : public QIODevice {
public:
    static constexpr qint64 MarimeMaxima = 200 * 1024 * 1024;

    // Throws EMerovat naming `cale` when the part is missing, encrypted or declared
    // larger than MarimeMaxima.
    TIntrareZip(const QString& cale, const QString& parte);
    // Whether the archive holds the part (names compare without regard to case, as
    // in an Office package); throws EMerovat when `cale` is no readable zip archive.
    static bool Exista(const QString& cale, const QString& parte);

    bool isSequential() const override { return true; }
    // Why reading stopped early, as "partea ... din arhiva este deteriorata"; empty while all is well.
    const QString& Eroare() const { return eroare_; }

protected:
    qint64 readData(char* date, qint64 marime) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct TInchide {
        void operator()(void* zip) const;
    };

    static std::unique_ptr<void, TInchide> Arhiva(const QString& cale);
    QString Motiv(const char* motiv) const;
    qint64 Esec(const char* motiv);

    QString parte_;
    std::unique_ptr<void, TInchide> zip_;
    bool terminat_ = false;
    qint64 citit_ = 0;
    QString eroare_;
};
