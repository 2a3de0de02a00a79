#include "editors/CasetaSugestii.h"

#include "common/Mesaje.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QKeyEvent>
#include <QPainter>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOption>

namespace {

// The arrow of a drop-down box, drawn by the style, so the box looks like one.
QIcon SageataLista(const QWidget* caseta)
{
    QPixmap imagine(12, 12);
    imagine.fill(Qt::transparent);
    QPainter pictor(&imagine);
    QStyleOption optiuni;
    optiuni.initFrom(caseta);
    optiuni.rect = imagine.rect();
    caseta->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &optiuni, &pictor, caseta);
    return QIcon(imagine);
}

}

TCasetaSugestii::TCasetaSugestii(QWidget* parent)
    : QLineEdit(parent), texte_(new QStringListModel(this)), lista_(new QCompleter(texte_, this))
{
    lista_->setCompletionMode(QCompleter::PopupCompletion);
    lista_->setCaseSensitivity(Qt::CaseInsensitive);
    lista_->setFilterMode(Qt::MatchStartsWith);
    // The list serves this box without being its completer: as the box's completer it
    // would write every text the user moves over into the box. Only a chosen one goes in.
    lista_->setWidget(this);
    connect(lista_, qOverload<const QString&>(&QCompleter::activated), this, &QLineEdit::setText);
    connect(this, &QLineEdit::textEdited, this, &TCasetaSugestii::ArataPotrivite);
    QAction* sageata = addAction(SageataLista(this), QLineEdit::TrailingPosition);
    sageata->setToolTip(QStringLiteral("Texte introduse inainte"));
    connect(sageata, &QAction::triggered, this, &TCasetaSugestii::DeschideLista);
}

void TCasetaSugestii::SeteazaSursa(TSursa sursa)
{
    sursa_ = std::move(sursa);
    citite_ = false;
}

QStringList TCasetaSugestii::Sugestii(const QString& inceput)
{
    Citeste(inceput);
    QStringList potrivite;
    for (const QString& text : texte_->stringList()) {
        if (text.startsWith(inceput, Qt::CaseInsensitive))
            potrivite << text;
    }
    return potrivite;
}

void TCasetaSugestii::Citeste(const QString& inceput)
{
    const QString litera = inceput.left(1).toLower();
    const bool ajung = citite_ && (literaCitita_.isEmpty() || literaCitita_ == litera);
    if (ajung || !sursa_)
        return;
    // Marked read even when reading fails: the user is told once and the box works on without a list.
    citite_ = true;
    literaCitita_ = litera;
    QStringList texte;
    Mesaje::Protejat([&] { texte = sursa_(litera); });
    texte_->setStringList(texte);
}

void TCasetaSugestii::DeschideLista()
{
    Citeste(QString());
    lista_->setCompletionPrefix(QString());
    lista_->complete();
}

void TCasetaSugestii::ArataPotrivite(const QString& inceput)
{
    if (inceput.isEmpty()) {
        lista_->popup()->hide();
        return;
    }
    Citeste(inceput);
    lista_->setCompletionPrefix(inceput);
    lista_->complete();
}

void TCasetaSugestii::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modificatori = event->modifiers() & ~Qt::KeypadModifier;
    const bool deschide = (event->key() == Qt::Key_Down && (modificatori & ~Qt::AltModifier) == Qt::NoModifier)
                          || (event->key() == Qt::Key_F4 && modificatori == Qt::NoModifier);
    if (deschide && !lista_->popup()->isVisible()) {
        DeschideLista();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
