/*
 * Turns an F1 press anywhere in the application into the guide, opened at the page for the window
 * the key went to. The constructor installs the object as an application-wide event filter.
 * eventFilter picks out unmodified F1 presses on widgets. PaginaPentru maps the key's top-level
 * window to a page by walking its class chain through the PaginiFerestre table. Arata creates the
 * single guide window on first use and shows it with a modality that matches any open modal
 * window.
 */
#include "app/AjutorF1.h"

#include "app/GhidUtilizare.h"
#include "common/Mesaje.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>

// Built once, on the first call. Keys are exact QMetaObject class names; values are page files
// with an optional anchor.
const std::map<QString, QString>& TAjutorF1::PaginiFerestre()
{
    static const std::map<QString, QString> pagini{
        {QStringLiteral("TMerovatMain"), QStringLiteral("absolventi.html")},
        {QStringLiteral("TAdaugaElev"), QStringLiteral("absolventi.html#fereastra")},
        {QStringLiteral("TListaGenerica"), QStringLiteral("pornire.html#scoala")},
        {QStringLiteral("TEditeaza"), QStringLiteral("pornire.html#scoala")},
        {QStringLiteral("TEditorConfigGlobal"), QStringLiteral("pornire.html#note")},
        {QStringLiteral("TConfigurareDiploma"), QStringLiteral("particularizare.html#diploma")},
        {QStringLiteral("TPrintWiz"), QStringLiteral("calibrare.html")},
        {QStringLiteral("TPrintMerovat"), QStringLiteral("tiparire.html#unul")},
        {QStringLiteral("TInsertPaperForm"), QStringLiteral("tiparire.html#hartie")},
        {QStringLiteral("TDialogTiparireLot"), QStringLiteral("tiparire.html#clasa")},
        {QStringLiteral("TImportExcelExpert"), QStringLiteral("import.html")},
        {QStringLiteral("TEditorTextFormular"), QStringLiteral("particularizare.html")},
        {QStringLiteral("TDespreAplicatie"), QStringLiteral("copii.html#unde")},
        {QStringLiteral("TFereastraProgres"), QStringLiteral("copii.html")},
        {QStringLiteral("TDialogConexiune"), QStringLiteral("retea.html")},
        {QStringLiteral("QMessageBox"), QStringLiteral("erori.html")},
    };
    return pagini;
}

// An empty dosarGhid falls back to TGhidUtilizare::DosarImplicit(). The main window is the QObject
// parent, so this filter lives as long as that window does.
TAjutorF1::TAjutorF1(QWidget* principala, const QString& dosarGhid)
    : QObject(principala), principala_(principala),
      dosarGhid_(dosarGhid.isEmpty() ? TGhidUtilizare::DosarImplicit() : dosarGhid)
{
    // A filter on qApp sees key presses for every widget of the application before they reach that
    // widget.
    qApp->installEventFilter(this);
}

QString TAjutorF1::PaginaPentru(const QWidget* fereastra)
{
    // A window of a class derived from one in the table gets that class's page.
    for (const QMetaObject* clasa = fereastra ? fereastra->metaObject() : nullptr; clasa;
         clasa = clasa->superClass()) {
        // The nearest class in the chain that has an entry wins. For example, a class derived from
        // TPrintWiz gets calibrare.html unless it has its own entry.
        const auto gasita = PaginiFerestre().find(QString::fromLatin1(clasa->className()));
        if (gasita != PaginiFerestre().end())
            return gasita->second;
    }
    // Also reached for a null fereastra, since the loop then starts with no class, and for a plain
    // QDialog, which has no entry.
    return QStringLiteral("index.html");
}

void TAjutorF1::Arata(const QString& pagina)
{
    // A program folder copied without its guide: say so rather than show empty pages.
    if (!QFileInfo::exists(QDir(dosarGhid_).filePath(QStringLiteral("index.html")))) {
        Mesaje::Avertizare(QStringLiteral("Ghidul de utilizare nu se afla in dosarul \"%1\". Copiati din nou "
                                          "dosarul programului, impreuna cu dosarul \"ghid\".")
                               .arg(QDir::toNativeSeparators(dosarGhid_)));
        return;
    }
    // ghid_ is a QPointer, so it becomes null again if the guide window is deleted, and a new one
    // is then built under the main window.
    if (!ghid_)
        ghid_ = new TGhidUtilizare(dosarGhid_, principala_);
    QWidget* modala = QApplication::activeModalWidget();
    // Example: F1 in an open modal dialog gives ApplicationModal, so the guide can be used while
    // the dialog waits. With no modal window, or with the guide itself as the active modal window,
    // the guide is NonModal.
    const Qt::WindowModality modalitate = modala && modala != ghid_ ? Qt::ApplicationModal : Qt::NonModal;
    if (ghid_->windowModality() != modalitate) {
        // Modality changes only on a hidden window.
        ghid_->hide();
        ghid_->setWindowModality(modalitate);
    }
    // The page is loaded first; show, raise and activateWindow then bring the existing window
    // forward, even if it was hidden or covered.
    ghid_->Deschide(pagina);
    ghid_->show();
    ghid_->raise();
    ghid_->activateWindow();
}

bool TAjutorF1::eventFilter(QObject* obiect, QEvent* eveniment)
{
    // Returning false lets every other event go on to its target unchanged.
    if (eveniment->type() != QEvent::KeyPress || !obiect->isWidgetType())
        return false;
    const auto* tasta = static_cast<QKeyEvent*>(eveniment);
    // Shift+F1, Ctrl+F1 and similar combinations pass through untouched; only a bare F1 is taken.
    if (tasta->key() != Qt::Key_F1 || tasta->modifiers() != Qt::NoModifier)
        return false;
    // Keys go to the window in front, so the key's own window is the one to explain.
    const QWidget* fereastra = static_cast<QWidget*>(obiect)->window();
    // F1 pressed inside the guide itself is swallowed without reopening the guide. Returning true
    // in both cases keeps F1 from reaching the widget.
    if (fereastra != ghid_)
        Arata(PaginaPentru(fereastra));
    return true;
}
