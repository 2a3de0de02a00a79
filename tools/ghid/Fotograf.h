#pragma once

#include "common/Mesaje.h"

#include <QDir>
#include <QImage>
#include <QStringList>
#include <functional>

class QWidget;

// Saves the guide's pictures of the program's windows: each window as it is
// drawn, under a title bar with its caption, as <name>.png in one folder.
class TFotograf {
public:
    explicit TFotograf(const QString& dosar);

    // The window, shown if it is not, with its caption above it.
    void Fotografiaza(QWidget* fereastra, const QString& nume);
    void Salveaza(const QImage& imagine, const QString& nume);
    // Runs deschide, which opens a modal window, and photographs that window
    // as soon as it is up, then closes it as "Renunt" would.
    void FotografiazaModal(const QString& nume, const std::function<void()>& deschide);

    // Every picture saved, by name.
    const QStringList& Facute() const { return facute_; }

private:
    QDir dosar_;
    QStringList facute_;
};

// The program's messages as real message boxes: the next box is photographed
// under the name announced and answered as announced; the others are only
// answered Yes. Every message is kept.
class TMesajeFotografiate : public IMesaje {
public:
    explicit TMesajeFotografiate(TFotograf& fotograf) : fotograf_(fotograf) {}

    // The next message box's picture name and the answer to a confirmation.
    void Urmatorul(const QString& nume, bool raspuns = true);

    void Informare(const QString& text) override;
    void Avertizare(const QString& text) override;
    void Eroare(const QString& text) override;
    bool Confirmare(const QString& text) override;

    QStringList Aratate;

private:
    bool Arata(int icoana, const QString& text, bool intrebare);

    TFotograf& fotograf_;
    QString urmatorul_;
    bool raspuns_ = true;
};
