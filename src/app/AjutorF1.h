#pragma once

#include "app/GhidUtilizare.h"

#include <QObject>
#include <QPointer>
#include <map>

class QWidget;

// F1 anywhere in the program opens the guide at the page of the window in
// front; "Ajutor" > "Ghid de utilizare" opens it at its first page. Watches
// the whole application's keys; there is one guide window, owned by the main
// window, brought forward again on the next request.
class TAjutorF1 : public QObject {
    Q_OBJECT
public:
    // principala: the main window, owner of the guide window.
    explicit TAjutorF1(QWidget* principala, const QString& dosarGhid = QString());

    // The guide's page for a window: "tiparire.html#clasa", "index.html" for a
    // window the guide does not describe.
    static QString PaginaPentru(const QWidget* fereastra);
    // Window class → the guide's page that explains it.
    static const std::map<QString, QString>& PaginiFerestre();

    // Opens the guide at pagina. Over a modal window the guide is modal too, so
    // that it can be read and closed while that window waits.
    void Arata(const QString& pagina);
    TGhidUtilizare* Ghid() const { return ghid_; }

protected:
    bool eventFilter(QObject* obiect, QEvent* eveniment) override;

private:
    QWidget* principala_;
    QString dosarGhid_;
    QPointer<TGhidUtilizare> ghid_;
};
