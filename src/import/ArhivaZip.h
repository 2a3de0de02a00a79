#pragma once

#include <QByteArray>
#include <QString>

// A zip archive read part by part, each part bounded in size so that a part which
// inflates far beyond its stored size ends in an error instead of filling memory.
class TArhivaZip {
public:
    static constexpr qint64 MarimeMaxima = 200 * 1024 * 1024;

    // Throws EMerovat when the file is not a readable zip archive.
    explicit TArhivaZip(const QString& cale);
    ~TArhivaZip();
    TArhivaZip(const TArhivaZip&) = delete;
    TArhivaZip& operator=(const TArhivaZip&) = delete;

    // Part names compare without regard to case, as in an Office package.
    bool Contine(const QString& parte) const;
    // The inflated part; throws EMerovat when it is missing, damaged, encrypted
    // or larger than MarimeMaxima.
    QByteArray Citeste(const QString& parte) const;

private:
    QString cale_;
    void* zip_ = nullptr;
};
