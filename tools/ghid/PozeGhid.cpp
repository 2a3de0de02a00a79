// Usage: merovat_poze_ghid DOSAR_IMAGINI CLASA_MODEL.xls
//
// Makes the pictures of the user's guide from the program's own windows: a
// demonstration database in a temporary program folder gets the school's data
// through "Configurare scoala" and the model class list through the import
// wizard, then every window the guide shows is opened on it and saved as a PNG.
// Printing goes into pictures, so the calibration's test sheets are the pages
// the wizard really printed. Runs offscreen; exits with 1 when a window cannot
// be photographed.
#include "Fotograf.h"

#include "app/ComenziCopii.h"
#include "common/JurnalMesaje.h"
#include "common/SetariUtilizator.h"
#include "datastore/CopieSiguranta.h"
#include "datastore/Dm.h"
#include "app/DespreAplicatie.h"
#include "app/DialogConexiune.h"
#include "app/ListaElevi.h"
#include "app/MerovatMain.h"
#include "app/TraducereQt.h"
#include "editors/AdaugaElev.h"
#include "editors/Editeaza.h"
#include "editors/ListaGenerica.h"
#include "import/CititorRegistru.h"
#include "import/ExcelSelectieColoana.h"
#include "import/ImportExcelExpert.h"
#include "import/KelExcelImportFrame.h"
#include "printing/EditareParticularizare.h"
#include "printing/FormularDePrintat.h"
#include "printing/FormularTextArea.h"
#include "printing/HandlerFormularDePrintat.h"
#include "printing/InsertPaperForm.h"
#include "printing/AllStuffReg.h"
#include "printing/ListaParticularizareTextArea.h"
#include "printing/PrintWiz.h"
#include "printing/UmplereFormular.h"
#include "support/CompletareDialog.h"
#include "support/ImprimanteInregistrate.h"
#include "valuerules/EditorConfigGlobal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <unistd.h>
#include <map>

namespace {

void Apasa(QWidget& fereastra, const QString& text)
{
    for (auto* buton : fereastra.findChildren<QAbstractButton*>()) {
        if (buton->text() == text && buton->isVisible()) {
            buton->click();
            return;
        }
    }
    throw std::runtime_error(("no button " + text + " in " + fereastra.windowTitle()).toStdString());
}

// The school's data, typed into "Configurare scoala" as a secretary would.
void ScoalaDemonstrativa(TDm& dm, TFotograf& fotograf)
{
    TListaGenerica lista(dm);
    lista.setWindowTitle(QStringLiteral("Configurare scoala"));
    lista.Tabel = QStringLiteral("SCOALA");
    TEditeaza scoala(dm, &lista);
    scoala.Tabel = lista.Tabel;
    scoala.RandNou();
    const std::pair<const char*, const char*> valori[] = {
        {"C_SCOALA_PROVENIENTA_L1", "Liceul Tehnologic Nr. 2"},
        {"C_LOCALITATEA_PROVENIENTA", "Valea Mare"},
        {"C_JUDETUL_PROVENIENTA", "Vâlcea"},
        {"C_NIVEL_INVATAMANT", "învățământ profesional"},
        {"C_DURATA_CURSURI", "3"},
        {"C_MESERIA", "mecanic auto"},
        {"C_FORMA_ABSOLVIRE_L1", "examen"},
        {"C_SESIUNEA", "iunie"},
        {"C_ANUL_SESIUNII", "26"},
        {"C_SCOALA_ORGANIZATOARE_L1", "Liceul Tehnologic Nr. 2"},
        {"C_LOCALITATEA_SCOALA_ORGANIZATOARE", "Valea Mare"},
        {"C_JUDETUL_SCOALA_ORGANIZATOARE", "Vâlcea"},
        {"C_CALIFICARE", "mecanic auto"},
        {"C_PRESEDINTE_COMISIE", "prof. Elena Marinescu"},
        {"D_SECRETAR_COMISIE", "prof. Radu Iordache"},
    };
    for (const auto& [camp, text] : valori) {
        if (CompletareDialog::Editor(scoala, camp))
            CompletareDialog::Scrie(scoala, camp, QString::fromUtf8(text));
    }
    fotograf.Fotografiaza(&scoala, QStringLiteral("scoala"));
    scoala.Ok();
    scoala.close();
    lista.Reincarca();
    lista.Lista->setCurrentItem(lista.Lista->topLevelItem(0));
    fotograf.Fotografiaza(&lista, QStringLiteral("scoli"));
}

// How the model class list's columns fill the graduate's fields.
const std::map<QString, QString>& ColoaneModel()
{
    static const std::map<QString, QString> coloane{
        {QStringLiteral("Merovat.FATA.C_NUME"), QStringLiteral("B")},
        {QStringLiteral("Merovat.SPATE.D_PROBA_1"), QStringLiteral("D")},
        {QStringLiteral("Merovat.SPATE.D_NOTA_1"), QStringLiteral("E")},
        {QStringLiteral("Merovat.SPATE.D_PROBA_2"), QStringLiteral("F")},
        {QStringLiteral("Merovat.SPATE.D_NOTA_2"), QStringLiteral("G")},
        {QStringLiteral("Merovat.SPATE.D_PROBA_3"), QStringLiteral("H")},
        {QStringLiteral("Merovat.SPATE.D_NOTA_3"), QStringLiteral("I")},
        {QStringLiteral("Merovat.SPATE.D_MEDIA_ABSOLVIRE"), QStringLiteral("J")},
    };
    return coloane;
}

// The model class list through the import wizard, page after page.
void ImportDemonstrativ(TDm& dm, const QString& registru, TFotograf& fotograf, TMesajeFotografiate& mesaje)
{
    TImportExcelExpert expert(dm);
    expert.show();
    expert.ApasaInainte();
    expert.Formulare->item(0)->setCheckState(Qt::Checked);
    expert.ApasaInainte();
    expert.DeschideFisier(registru);
    expert.Foi->setCurrentIndex(0);
    fotograf.Fotografiaza(&expert, QStringLiteral("import-fisier"));
    expert.ApasaInainte();
    expert.ColoanaCnp->setText(QStringLiteral("C"));
    fotograf.Fotografiaza(&expert, QStringLiteral("import-cnp"));
    fotograf.Fotografiaza(expert.Selectie, QStringLiteral("import-coloana"));
    expert.Selectie->close();
    expert.ApasaInainte();
    while (expert.Pagini->currentIndex() >= expert.Pagini->indexOf(expert.Campuri.front())) {
        auto* camp = static_cast<TKelExcelImportFrame*>(expert.Pagini->currentWidget());
        const auto coloana = ColoaneModel().find(camp->Referinta());
        if (coloana == ColoaneModel().end()) {
            camp->Omis->setChecked(true);
        } else {
            camp->Metoda->setCurrentIndex(TMapareCamp::DinColoana);
            camp->Coloana->setText(coloana->second);
        }
        if (camp->Referinta() == QLatin1String("Merovat.FATA.C_NUME"))
            fotograf.Fotografiaza(&expert, QStringLiteral("import-camp"));
        expert.ApasaInainte();
        if (expert.Pagini->currentIndex() < expert.Pagini->indexOf(expert.Campuri.front()))
            break;
    }
    fotograf.Fotografiaza(&expert, QStringLiteral("import-final"));
    mesaje.Urmatorul(QStringLiteral("import-mesaj"));
    expert.ApasaInainte();
    if (expert.isVisible())
        throw std::runtime_error("the import wizard did not import");
}

// The model class list as the import reads it: column letters, row numbers, the displayed texts.
void RegistruModel(const QString& cale, TFotograf& fotograf)
{
    const std::unique_ptr<TCititorRegistru> registru = DeschideRegistru(cale);
    registru->AlegeFoaia(0);
    constexpr int randuri = 9, coloane = 10;
    QTableWidget tabel(randuri, coloane);
    tabel.setWindowTitle(QFileInfo(cale).fileName());
    QStringList litere;
    for (int c = 0; c < coloane; ++c) {
        litere << QString(QChar(u'A' + c));
        for (int r = 0; r < randuri; ++r)
            tabel.setItem(r, c, new QTableWidgetItem(registru->Text(r, c)));
    }
    tabel.setHorizontalHeaderLabels(litere);
    // The title runs over the cells beside it, as a spreadsheet shows it.
    tabel.setSpan(0, 0, 1, coloane);
    tabel.setWordWrap(false);
    tabel.resizeColumnsToContents();
    tabel.setColumnWidth(0, 40);
    tabel.resize(tabel.horizontalHeader()->length() + tabel.verticalHeader()->width() + 4,
                 tabel.verticalHeader()->length() + tabel.horizontalHeader()->height() + 4);
    fotograf.Fotografiaza(&tabel, QStringLiteral("registru"));
}

// The calibration wizard answered page by page; the three test sheets go to the recorded printer.
void Calibrare(TFotograf& fotograf)
{
    TPrintWiz expert;
    // Each page: the answer chosen on it, its picture (none for the page between
    // two test sheets), then "Inainte".
    const std::pair<const char*, const char*> pagini[] = {
        {nullptr, "calibrare-imprimanta"},
        {"Alimentarea prin partea de sus", "calibrare-alimentare"},
        {nullptr, "calibrare-coala"},
        {nullptr, "calibrare-sageata"},
        {"Pe aceeasi parte", "calibrare-parte"},
        {nullptr, nullptr},
        {"Linie orizontala sus si linie verticala la stanga", "calibrare-rezultat"},
        {nullptr, "calibrare-final"},
    };
    std::string eroare;
    QTimer::singleShot(0, [&] {
        try {
            auto* imprimante = expert.findChild<QTreeWidget*>();
            imprimante->setCurrentItem(imprimante->topLevelItem(0));
            for (const auto& [raspuns, poza] : pagini) {
                if (raspuns)
                    Apasa(expert, QString::fromUtf8(raspuns));
                if (poza)
                    fotograf.Fotografiaza(&expert, QString::fromUtf8(poza));
                Apasa(expert, QStringLiteral("Inainte"));
            }
        } catch (const std::exception& e) {
            // Nothing may be thrown through Qt's event loop: the wizard closes and the error comes after it.
            eroare = e.what() + std::string(" on page ") + std::to_string(expert.Pagina());
            expert.reject();
        }
    });
    if (!expert.Arata())
        throw std::runtime_error("the calibration wizard did not finish: " + eroare);
}

// A page the wizard printed, scaled down, with a thin edge for the sheet.
QImage FoaieTest(const QImage& pagina)
{
    QImage mica = pagina.scaledToWidth(220, Qt::SmoothTransformation);
    QPainter margine(&mica);
    margine.setPen(Qt::gray);
    margine.drawRect(mica.rect().adjusted(0, 0, -1, -1));
    return mica;
}

TFormularTextArea& ZonaNumelui(QObject& formular)
{
    for (auto* zona : formular.findChildren<TFormularTextArea*>()) {
        if (zona->Denumire1.endsWith(QLatin1String(".D_NUME")))
            return *zona;
    }
    throw std::runtime_error("the certificate has no name area");
}

// lucru: the demonstration's own folder, holding its program folder, settings, log and "stick".
void Ruleaza(const QString& dosarImagini, const QString& registru, const QDir& lucru)
{
    TFotograf fotograf(dosarImagini);
    TMesajeFotografiate mesaje(fotograf);
    Mesaje::SetImplementare(&mesaje);
    TImprimanteInregistrate imprimante;
    JurnalMesaje::SetCale(JurnalMesaje::CaleImplicita());
    const QString program = lucru.filePath(QStringLiteral("program/"));
    if (!QDir().mkpath(program) || !QFile::copy(QStringLiteral(MEROVAT_BLANK_FDB), program + QStringLiteral("BLANK.FDB")))
        throw std::runtime_error("the demonstration's program folder cannot be made");
    FolosesteFisierulParticularizari(program + QStringLiteral("licenta.lic"));
    const auto dm = std::make_unique<TDm>(program);
    dm->DataModuleCreate();

    ScoalaDemonstrativa(*dm, fotograf);
    RegistruModel(registru, fotograf);
    ImportDemonstrativ(*dm, registru, fotograf, mesaje);

    TMerovatMain principala(*dm);
    principala.showNormal();
    principala.resize(869, 623);
    TListaElevi& lista = *principala.ListaElevi;
    lista.Lista->setCurrentItem(lista.Lista->topLevelItem(0));
    lista.Lista->topLevelItem(1)->setSelected(true);
    fotograf.Fotografiaza(&principala, QStringLiteral("principala"));
    const int idElev = lista.Linii.front().ID;

    {
        TAdaugaElev elev(*dm, &principala);
        elev.IncarcaElev(idElev);
        fotograf.Fotografiaza(&elev, QStringLiteral("absolvent"));
    }
    {
        TAdaugaElev elev(*dm, &principala);
        elev.ElevNou();
        CompletareDialog::Scrie(elev, "C_NUME", QStringLiteral("POPESCU MARIA"));
        CompletareDialog::Scrie(elev, "C_CNP", QStringLiteral("6060209380048"));
        elev.show();
        mesaje.Urmatorul(QStringLiteral("mesaj-cnp"), false);
        elev.Ok();
    }
    {
        TEditorConfigGlobal note(&principala);
        fotograf.Fotografiaza(&note, QStringLiteral("note"));
    }

    Calibrare(fotograf);
    if (imprimante.pagini.size() != 3)
        throw std::runtime_error("the wizard did not print its three test sheets");
    for (int i = 0; i < 3; ++i)
        fotograf.Salveaza(FoaieTest(imprimante.pagini[i]), QStringLiteral("foaie-test-%1").arg(i + 1));

    {
        const std::unique_ptr<QDialog> previzualizare(ListaHandlere().front()->CreeazaFormular(&principala));
        for (TFormularDePrintat* pagina : PaginiFormular(*previzualizare))
            pagina->SetZoom(100);
        UmpleFormular(*dm, previzualizare.get(), idElev);
        previzualizare->resize(900, 700);
        fotograf.Fotografiaza(previzualizare.get(), QStringLiteral("previzualizare"));
        TFormularTextArea& nume = ZonaNumelui(*previzualizare);
        fotograf.FotografiazaModal(QStringLiteral("particularizare"), [&] { EditeazaParticularizare(nume); });
        previzualizare->close();
    }
    {
        TInsertPaperForm hartie(&principala);
        TAllStuffReg setari;
        double stanga = 0, sus = 0;
        bool roteste = false;
        fotograf.FotografiazaModal(QStringLiteral("hartie"),
                                   [&] { hartie.Executa(0, stanga, sus, roteste, setari); });
    }
    lista.Lista->selectAll();
    fotograf.FotografiazaModal(QStringLiteral("tiparire-selectie"), [&] { lista.TiparesteSelectia(); });

    // "Copie de siguranta…" and "Restaureaza…" as the menu runs them: the backup
    // goes to the "stick" under a name of the form the file dialog proposes, but
    // of a fixed day and hour, so that the pictures showing it (the dialog, the
    // message) do not change with the clock; it is written and checked; the
    // restore takes it, and its confirmation is photographed and answered No.
    const QString stick = lucru.filePath(QStringLiteral("stick"));
    lucru.mkpath(stick);
    SetariUtilizator().setValue(QStringLiteral("2006/Comun/DosarCopii"), stick);
    QTimer::singleShot(0, [&] {
        if (auto* alegere = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            alegere->selectFile(CopieSiguranta::NumeImplicit(QDateTime(QDate(2026, 6, 20), QTime(10, 0))));
            fotograf.Fotografiaza(alegere, QStringLiteral("copie-fisier"));
            static_cast<QDialog*>(alegere)->accept();  // QFileDialog::accept, which takes the file
        }
    });
    mesaje.Urmatorul(QStringLiteral("copie-scrisa"));
    ComenziCopii::CopieDeSiguranta(*dm, &principala);
    const QStringList copii = QDir(stick).entryList({QStringLiteral("*.fbk")});
    if (copii.size() != 1)
        throw std::runtime_error("the backup was not written");
    const QString copie = QDir(stick).filePath(copii.front());
    QTimer::singleShot(0, [&] {
        if (auto* alegere = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            alegere->selectFile(copie);
            static_cast<QDialog*>(alegere)->accept();
        }
    });
    mesaje.Urmatorul(QStringLiteral("restaurare-confirmare"), false);
    if (ComenziCopii::Restaureaza(*dm, &principala))
        throw std::runtime_error("the restore went on after No");

    {
        TDespreAplicatie despre(dm->CaleBazaDeLucru(), &principala);
        fotograf.Fotografiaza(&despre, QStringLiteral("despre"));
    }
    {
        // Filled in as the network's administrator would tell the secretary; not tried.
        TDialogConexiune conexiune(*dm, &principala);
        conexiune.PeServer->setChecked(true);
        conexiune.Server->setText(QStringLiteral("192.168.1.10"));
        conexiune.Cale->setText(QStringLiteral("merovat"));
        conexiune.Utilizator->setText(QStringLiteral("SECRETARIAT"));
        conexiune.Parola->setText(QStringLiteral("parola"));
        fotograf.Fotografiaza(&conexiune, QStringLiteral("conexiune"));
    }
    Mesaje::SetImplementare(nullptr);
    std::printf("%lld pictures in %s\n", static_cast<long long>(fotograf.Facute().size()),
                QFile::encodeName(dosarImagini).constData());
}

}

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "Usage: merovat_poze_ghid DOSAR_IMAGINI CLASA_MODEL.xls\n");
        return 64;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings, log, data and the engine's lock files in a folder of the
    // demonstration's own: the pictures never touch the user's files nor wait on
    // another program's engine. The folder has the same name at every run, so a
    // window showing a path looks the same each time; runs of this account wait
    // for each other to use it.
    const QString nume = QDir::tempPath() + QStringLiteral("/merovat-ghid-%1").arg(getuid());
    QLockFile rand(nume + QStringLiteral(".lock"));
    rand.setStaleLockTime(0);  // held as long as its run lives, however slow
    if (!rand.tryLock(300000)) {
        std::fprintf(stderr, "merovat_poze_ghid: %s is in use\n", QFile::encodeName(nume).constData());
        return 1;
    }
    const QDir lucru(nume);
    QDir(lucru).removeRecursively();
    if (!lucru.mkpath(QStringLiteral(".")))
        return 1;
    for (const char* variabila : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "FIREBIRD_LOCK"})
        qputenv(variabila, QFile::encodeName(lucru.path()));
    QApplication aplicatie(argc, argv);
    aplicatie.setFont(QFont(QStringLiteral("Arial"), 9));
    TTraducereQt traducere;
    aplicatie.installTranslator(&traducere);
    int cod = 0;
    try {
        Ruleaza(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), lucru);
    } catch (const std::exception& e) {  // the program's EMerovat too
        std::fprintf(stderr, "merovat_poze_ghid: %s\n", e.what());
        cod = 1;
    }
    QDir(lucru).removeRecursively();
    return cod;
}
