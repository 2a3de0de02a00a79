#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Runs a piece of work in a child process of its own, limited in processor time and
// memory, and brings back the bytes it produced. A library that may crash or run
// away on a hostile file (FreeXL) works there: whatever happens to the child, this
// process gets either the result or an EMerovat naming the file.
class TProcesSeparat {
public:
    struct TLimite {
        int secundeProcesor;
        int secundeAsteptare;
        qint64 memorieInPlus;   // bytes the child may map beyond what it starts with
        qint64 rezultatMaxim;   // bytes of result accepted
    };

    static QByteArray Ruleaza(const std::function<QByteArray()>& lucru, const TLimite& limite, const QString& cale);
};
