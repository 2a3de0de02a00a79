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
// box keep what was typed. The texts are read once, when the list is first needed.
class TCasetaSugestii : public QLineEdit {
    Q_OBJECT
public:
    explicit TCasetaSugestii(QWidget* parent = nullptr);

    // Where the texts come from; asked at most once, when the list is first needed.
    void SeteazaSursa(std::function<QStringList()> sursa);
    // The texts offered, read from the source if they have not been yet.
    QStringList Sugestii();
    // Shows every text offered in the list under the box.
    void DeschideLista();
    QCompleter* Lista() const { return lista_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ArataPotrivite(const QString& inceput);
    void Citeste();

    std::function<QStringList()> sursa_;
    bool citite_ = false;
    QStringListModel* texte_;
    QCompleter* lista_;
};
