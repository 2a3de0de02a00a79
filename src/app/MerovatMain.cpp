/*
 * Builds the main window around the student list and loads the graduates once when it is created.
 * Every menu entry calls its handler through Mesaje::Protejat. Most handlers open a modal dialog
 * or wizard on the shared TDm. The handlers that can change the data (import, connection switch,
 * restore) then reload the list, and import and restore also reapply the search filter. The window
 * keeps a reference to dm, so dm must outlive it.
 */
#include "app/MerovatMain.h"

#include "app/AjutorF1.h"
#include "app/AsezareFerestre.h"
#include "app/ComenziCopii.h"
#include "app/DialogConexiune.h"
#include "app/DespreAplicatie.h"
#include "app/ListaElevi.h"
#include "common/Mesaje.h"
#include "datastore/Dm.h"
#include "editors/ConfigurareDiploma.h"
#include "editors/ListaGenerica.h"
#include "import/ImportExcelExpert.h"
#include "printing/PrintWiz.h"
#include "valuerules/EditorConfigGlobal.h"

#include <QMenuBar>
#include <QMessageBox>

// ListaElevi and Ajutor get this window as their Qt parent, so they are deleted with it.
TMerovatMain::TMerovatMain(TDm& dm, QWidget* parent) : QMainWindow(parent), ListaElevi(new TListaElevi(dm, this)), Ajutor(new TAjutorF1(this)), dm_(dm)
{
    setWindowTitle(QStringLiteral("Merovat"));
    resize(869, 623);
    ConstruiesteMeniul();
    FitToMonitor(this);
    setCentralWidget(ListaElevi);
    // A failing first load goes through Mesaje::Protejat and the constructor still finishes, so
    // the menu stays usable, for example to choose another connection.
    Mesaje::Protejat([this] { ListaElevi->IncarcaElevi(); });
}

void TMerovatMain::ConstruiesteMeniul()
{
    // Adds one entry and connects it to lucru run under Mesaje::Protejat. The slot captures lucru
    // by value, so it still holds its own copy after this helper returns.
    const auto actiune = [this](QMenu* meniu, const QString& text, auto&& lucru) {
        connect(meniu->addAction(text), &QAction::triggered, this, [lucru] { Mesaje::Protejat(lucru); });
    };
    QMenu* configurare = menuBar()->addMenu(QStringLiteral("Configurare"));
    actiune(configurare, QStringLiteral("Configurare diploma"), [this] { Configurarediploma1Click(); });
    actiune(configurare, QStringLiteral("Configurare scoala"), [this] { Configurarescoala1Click(); });
    actiune(configurare, QStringLiteral("Format note"), [this] { Formatnote1Click(); });
    actiune(configurare, QStringLiteral("Configurare imprimanta"), [this] { Configurareimprimanta3Click(); });
    actiune(configurare, QStringLiteral("Conexiune baza de date…"), [this] { ConexiuneClick(); });
    QMenu* preluare = menuBar()->addMenu(QStringLiteral("Preluare date"));
    actiune(preluare, QStringLiteral("Import din Excel"), [this] { ImportdinExcel2Click(); });
    QMenu* tiparire = menuBar()->addMenu(QStringLiteral("Tiparire"));
    // Printing here goes through the list's own selection logic; the menu adds no check of its
    // own.
    actiune(tiparire, QStringLiteral("Tipareste selectia"), [this] { ListaElevi->TiparesteSelectia(); });
    QMenu* baza = menuBar()->addMenu(QStringLiteral("Baza de date"));
    // Unlike Restaureaza, the backup leaves the list as it is.
    actiune(baza, QStringLiteral("Copie de siguranta…"), [this] { ComenziCopii::CopieDeSiguranta(dm_, this); });
    actiune(baza, QStringLiteral("Restaureaza…"), [this] { RestaureazaClick(); });

    QMenu* ajutor = menuBar()->addMenu(QStringLiteral("Ajutor"));
    // F1 itself is watched for the whole program (TAjutorF1); the menu only names it.
    actiune(ajutor, QStringLiteral("Ghid de utilizare\tF1"), [this] { Ajutor->Arata(QStringLiteral("index.html")); });
    actiune(ajutor, QStringLiteral("Despre noi"), [this] { Desprenoi1Click(); });
    ajutor->addSeparator();
    actiune(ajutor, QStringLiteral("Despre aplicatie"), [this] { Despreaplicatie1Click(); });
    ajutor->addAction(QStringLiteral("Formular comanda"));
}

void TMerovatMain::Configurarediploma1Click()
{
    TConfigurareDiploma dialog(dm_, this);
    dialog.exec();
}

void TMerovatMain::Configurarescoala1Click()
{
    // Tabel names the table this generic list edits and is set before Reincarca is called and the
    // dialog is shown.
    TListaGenerica lista(dm_, this);
    lista.setWindowTitle(QStringLiteral("Configurare scoala"));
    lista.Tabel = QStringLiteral("SCOALA");
    lista.Reincarca();
    lista.exec();
}

void TMerovatMain::Formatnote1Click()
{
    TEditorConfigGlobal dialog(this);
    dialog.exec();
}

void TMerovatMain::Configurareimprimanta3Click()
{
    TPrintWiz wizard(this);
    wizard.Arata();
}

void TMerovatMain::ImportdinExcel2Click()
{
    {
        TImportExcelExpert wizard(dm_, this);
        wizard.exec();
    }
    // The reload comes first, so the filter then applies to the freshly read rows.
    ListaElevi->IncarcaElevi();
    ListaElevi->AplicaFiltru();
}

void TMerovatMain::Despreaplicatie1Click()
{
    // With a server set, the dialog shows the connection's description; otherwise it shows the
    // local work database path.
    TDespreAplicatie dialog(dm_.Conexiune.server ? dm_.Conexiune.Descriere() : dm_.CaleBazaDeLucru(), this);
    dialog.exec();
}

void TMerovatMain::Desprenoi1Click()
{
    QMessageBox::about(this, QStringLiteral("Despre noi"),
                       QStringLiteral("Merovat tine evidenta absolventilor scolii si le tipareste certificatele "
                                      "de absolvire pe formularele tipizate, cu datele puse exact in casutele lor.\n\n"
                                      "Baza de date este pe acest calculator sau, cand la secretariat lucreaza mai multe "
                                      "calculatoare, pe un server Firebird al scolii. Ghidul de utilizare (F1) "
                                      "este pe acest calculator si nu are nevoie de retea."));
}

void TMerovatMain::ConexiuneClick()
{
    TDialogConexiune dialog(dm_, this);
    dialog.exec();
    // After a failed switch the database used before may be open again: the list shows what is there.
    ListaElevi->IncarcaElevi();
}

void TMerovatMain::RestaureazaClick()
{
    // A false result leaves the list untouched.
    if (!ComenziCopii::Restaureaza(dm_, this))
        return;
    ListaElevi->IncarcaElevi();
    ListaElevi->AplicaFiltru();
}
