#pragma once

#include "common/Mesaje.h"

#include <QStringList>
#include <deque>

// Records every message the program shows and answers confirmations from a
// queue (No when the queue is empty). Installs itself while it lives.
class TMesajeTest : public IMesaje {
public:
    TMesajeTest() { Mesaje::SetImplementare(this); }
    ~TMesajeTest() override { Mesaje::SetImplementare(nullptr); }

    QStringList aratate;            // every text shown, in order
    std::deque<bool> raspunsuri;    // answers to the next confirmations

    void Informare(const QString& text) override { aratate << text; }
    void Avertizare(const QString& text) override { aratate << text; }
    void Eroare(const QString& text) override { aratate << text; }
    bool Confirmare(const QString& text) override
    {
        aratate << text;
        if (raspunsuri.empty())
            return false;
        const bool raspuns = raspunsuri.front();
        raspunsuri.pop_front();
        return raspuns;
    }
};
