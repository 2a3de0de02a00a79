#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

// "Ghid de utilizare": the guide's HTML pages from the program folder, with the
// list of its pages, back and forward, and a search over every page that
// ignores case and diacritics. The pages are files, so it needs no network.
class TGhidUtilizare : public QWidget {
    Q_OBJECT
public:
    // dosar: the folder of the guide's pages, its first page "index.html".
    explicit TGhidUtilizare(const QString& dosar = DosarImplicit(), QWidget* parent = nullptr);

    // The guide's folder in the program folder.
    static QString DosarImplicit();

    // Shows a page of the guide, "tiparire.html#clasa" for a place in it.
    void Deschide(const QString& pagina);
    // The page shown, with its anchor.
    QUrl Pagina() const;
    // The guide's pages in the order of the contents: the first page, then the
    // pages it links to, each once.
    const QStringList& Pagini() const { return pagini_; }

    QTextBrowser* Text;
    QListWidget* Cuprins;
    QLineEdit* Cauta;
    QLabel* NimicGasit;  // shown when no page holds the words searched for
    QPushButton* Inapoi;
    QPushButton* Inainte;
    QPushButton* Acasa;

private:
    void IncarcaCuprinsul();
    // Keeps in the contents only the pages holding every word searched for.
    void Filtreaza();
    // Marks on the page shown where the words searched for are.
    void Evidentiaza();
    void ArataInCuprins();

    QString dosar_;
    QStringList pagini_;
    QStringList textePliate_;  // each page's text, folded for the search
};
