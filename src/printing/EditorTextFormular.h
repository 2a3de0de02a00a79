#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <array>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TFontFormular;
struct TParticularizareTextArea;

// "Informatii camp": the customisation of one text area, in three tabs. The
// controls are public so that tests can work them as a user would.
class TEditorTextFormular : public QDialog {
    Q_OBJECT
public:
    explicit TEditorTextFormular(QWidget* parent = nullptr);

    // Shows the record, the description of the area's value and the window's
    // fonts, with `fontAles` selected among them (none when it is not one of them).
    void Arata(const TParticularizareTextArea& particularizare, const QStringList& sursaText,
               const QList<TFontFormular*>& fonturiFereastra, TFontFormular* fontAles);
    // Stores the choices in the record.
    void Preia(TParticularizareTextArea& particularizare) const;

    QTabWidget* pagini;

    // "Informatii despre acest camp"
    QPlainTextEdit* sursa;
    QComboBox* fonturi;
    QComboBox* italic;  // index = Italic
    QComboBox* bold;    // index = Bold
    QRadioButton* fontImplicit;
    QRadioButton* fontSpecificat;
    QComboBox* fontSistem;

    // "Redefinire text"
    QLineEdit* textRedefinit;

    // "Asezare in pagina", each group in the order shown, "Implicit" first
    std::array<QRadioButton*, 4> aliniere;             // Aliniere 0, 1, 2, 3
    std::array<QRadioButton*, 3> deplasareOrizontala;  // DeplasareOrizontala 0, -1, 1
    std::array<QRadioButton*, 3> deplasareVerticala;   // DeplasareVerticala 0, -1, 1

    QPushButton* ok;
    QPushButton* renunt;

private:
    QWidget* PaginaInformatii();
    QWidget* PaginaRedefinire();
    QWidget* PaginaAsezare();

    QList<QPointer<TFontFormular>> fonturiFereastra_;  // in the order of `fonturi`
};
