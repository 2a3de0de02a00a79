#pragma once

#include <QLineEdit>
#include <QStringList>
#include <functional>

class QCompleter;
class QStringListModel;

// A one-line text box that offers texts stored before without ever changing what
// is typed. As one types, the texts that begin with what was typed (in any case)
// pop up in a list under the box; Down, F4 or the arrow at the box's right end
// show them all. Only a text chosen from the list (Enter on it, or a click)
// replaces the typed one: moving through the list, Escape, Tab and leaving the
// box keep what was typed. The texts are read when the list is first needed: as
// one starts typing, only those that begin with the first letter typed.
class TCasetaSugestii : public QLineEdit {
    Q_OBJECT
public:
    explicit TCasetaSugestii(QWidget* parent = nullptr);

    // Where the texts come from: given a letter, the texts that begin with it in
    // either case; given nothing, every text.
    using TSursa = std::function<QStringList(const QString& litera)>;
    void SeteazaSursa(TSursa sursa);
    // The texts offered for what has been typed (all of them for nothing typed),
    // read from the source when those have not been read yet.
    QStringList Sugestii(const QString& inceput = QString());
    // Shows every text offered in the list under the box.
    void DeschideLista();
    QCompleter* Lista() const { return lista_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ArataPotrivite(const QString& inceput);
    void Citeste(const QString& inceput);

    TSursa sursa_;
    bool citite_ = false;
    // The first letter, in lower case, of the texts read; empty when all were read.
    QString literaCitita_;
    QStringListModel* texte_;
    QCompleter* lista_;
};
