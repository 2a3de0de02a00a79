/*
 * Implements the --pdf verb, which needs no display: the arguments become a TComandaPdf, and the
 * chosen graduates' certificates are printed into one PDF file. RuleazaComandaPdf starts an
 * offscreen QGuiApplication, parses the arguments with CitesteComandaPdf and sends messages to
 * standard error through TMesajeConsola. It then calls Ruleaza, which checks the output path,
 * opens the database, finds the graduates and checks each with VerificaLot before printing with
 * the first registered form handler. Errors are thrown as exceptions and turned into exit codes at
 * the top.
 */
#include "app/ComandaPdf.h"

#include "datastore/NumeElevi.h"
#include "common/EMerovat.h"
#include "common/Mesaje.h"
#include "datastore/Dm.h"
#include "printing/AllStuffReg.h"
#include "printing/HandlerFormularDePrintat.h"
#include "printing/ServiciiImprimanta.h"
#include "printing/VerificareLot.h"

#include <QGuiApplication>
#include <QFileInfo>
#include <QFont>
#include <cstdio>
#include <memory>

namespace {

const QString folosire
    = QStringLiteral("Folosire: merovat [--baza SERVER[/PORT]:CALE] --pdf FISIER.pdf [--elev ID]... [--toti] "
                     "[--pagini fata|verso|ambele]");

// Every text gets a newline and is converted to the local 8-bit encoding before it is written.
void Scrie(std::FILE* flux, const QString& text) { std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), flux); }

// With no one to answer, messages go to standard error and every question is answered No.
class TMesajeConsola : public IMesaje {
public:
    void Informare(const QString& text) override { Scrie(stderr, text); }
    void Avertizare(const QString& text) override { Scrie(stderr, text); }
    void Eroare(const QString& text) override { Scrie(stderr, text); }
    // Returning false means any question asked during the run is answered No.
    bool Confirmare(const QString& text) override
    {
        Scrie(stderr, text);
        return false;
    }
};

// The next argument after an option, or an error naming what is missing.
QString Valoare(const QStringList& argumente, qsizetype& i, const QString& lipsa)
{
    // A value that starts with -- counts as missing. On success, i is advanced past the value, so
    // the caller's loop skips it.
    if (i + 1 >= argumente.size() || argumente[i + 1].startsWith(QLatin1String("--")))
        throw EMerovat(lipsa);
    return argumente[++i];
}

std::vector<TElevLot> EleviAlesi(TDm& dm, const TComandaPdf& comanda)
{
    // The whole graduate list is read once. --toti takes it as it is, and each --elev id is looked
    // up in it.
    const TListaLiniiElevi toti = LiniiElevi(dm);
    if (comanda.toti) {
        std::vector<TElevLot> elevi;
        for (const TLinieElev& linie : toti)
            elevi.push_back({linie.ID, linie.Text});
        return elevi;
    }
    std::vector<TElevLot> alesi;
    // Ids keep the order given, and duplicates are kept, so an id given twice is printed twice.
    for (const int id : comanda.elevi) {
        const auto gasit = std::find_if(toti.begin(), toti.end(), [id](const TLinieElev& e) { return e.ID == id; });
        if (gasit == toti.end())
            throw EMerovat(QStringLiteral("Elevul cu ID %1 nu exista in baza de date.").arg(id));
        alesi.push_back({gasit->ID, gasit->Text});
    }
    return alesi;
}

// A path that cannot be written is told before any work.
void VerificaFisier(const QString& cale)
{
    const QFileInfo fisier(cale);
    const QFileInfo dosar(fisier.absolutePath());
    // Fails if the parent folder is missing or not writable, or if the path exists and is a folder
    // or a read-only file. A new file in a writable folder passes.
    if (!dosar.isDir() || !dosar.isWritable() || (fisier.exists() && (!fisier.isFile() || !fisier.isWritable())))
        throw EMerovat(QStringLiteral("Fisierul \"%1\" nu poate fi scris: dosarul lipseste sau nu aveti drept de "
                                      "scriere in el.")
                           .arg(cale));
}

int Ruleaza(const TComandaPdf& comanda, const TConexiune& conexiune)
{
    // This runs before the database is opened, so a bad path is reported before any other work.
    VerificaFisier(comanda.fisier);
    TDm dm;
    dm.Conexiune = conexiune;
    dm.DataModuleCreate();
    const std::vector<TElevLot> elevi = EleviAlesi(dm, comanda);
    if (elevi.empty())
        throw EMerovat(QStringLiteral("Nu este niciun elev in baza de date; nu s-a scris nimic."));
    if (ListaHandlere().empty())
        throw EMerovat(QStringLiteral("Programul nu are niciun formular de tiparit."));
    // The first handler in ListaHandlere supplies the only form this verb prints.
    const std::unique_ptr<QObject> formular = ListaHandlere().front()->CreeazaMacheta();
    const std::vector<int> pagini = NumerePagini(comanda.pagini);
    // Every chosen graduate is checked before anything is written. Any problem stops the whole
    // run, after one line per problem on standard error.
    const std::vector<TProblemaElev> probleme = VerificaLot(dm, *formular, elevi, pagini);
    if (!probleme.empty()) {
        for (const TProblemaElev& p : probleme)
            Scrie(stderr, QStringLiteral("%1 (ID %2): %3").arg(p.elev.nume).arg(p.elev.id).arg(p.problema));
        throw EMerovat(QStringLiteral("Elevi care nu pot fi tipariti asa cum sunt: %1; nu s-a scris nimic. Corectati-i "
                                      "sau lasati-i afara din --elev.")
                           .arg(probleme.size()));
    }
    IServiciiImprimanta& imprimanta = ServiciiImprimanta();
    // Selects the last entry of the printer list, then points it at the output file.
    imprimanta.SeteazaCurenta(static_cast<int>(imprimanta.Imprimante().size()) - 1);
    imprimanta.SeteazaFisierPdf(comanda.fisier);
    const int scrise = TiparesteLucrare(dm, *formular, imprimanta, QStringLiteral("Quorvel - selectie"), elevi, pagini,
                                        AsezariPdf(TAllStuffReg()), {});
    // The count reported is the value TiparesteLucrare returns.
    Scrie(stdout, QStringLiteral("Au fost scrise certificatele a %1 elevi in \"%2\".").arg(scrise).arg(comanda.fisier));
    return 0;
}

}

bool CerePdf(int argc, char* argv[])
{
    // Only tells whether --pdf appears anywhere; the arguments themselves are checked later by
    // CitesteComandaPdf.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--pdf") == 0)
            return true;
    }
    return false;
}

TComandaPdf CitesteComandaPdf(const QStringList& argumente)
{
    TComandaPdf comanda;
    bool areFisier = false;
    // Options may come in any order. A repeated --pdf or --pagini keeps its last value, and --elev
    // values accumulate.
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if (a == QLatin1String("--pdf")) {
            comanda.fisier = Valoare(argumente, i, QStringLiteral("Dupa --pdf lipseste numele fisierului PDF."));
            areFisier = true;
        } else if (a == QLatin1String("--elev")) {
            const QString text = Valoare(argumente, i, QStringLiteral("Dupa --elev lipseste numarul (ID) elevului."));
            bool ok = false;
            const int id = text.toInt(&ok);
            // Rejects text that is not a number and ids of zero or below, for example "--elev 0"
            // or "--elev abc".
            if (!ok || id <= 0)
                throw EMerovat(QStringLiteral("--elev cere numarul (ID) unui elev, nu \"%1\".").arg(text));
            comanda.elevi.push_back(id);
        } else if (a == QLatin1String("--toti")) {
            comanda.toti = true;
        } else if (a == QLatin1String("--pagini")) {
            const QString text = Valoare(argumente, i, QStringLiteral("Dupa --pagini lipseste fata, verso sau ambele."));
            if (text == QLatin1String("fata"))
                comanda.pagini = TPaginiLot::Fata;
            else if (text == QLatin1String("verso"))
                comanda.pagini = TPaginiLot::Verso;
            else if (text == QLatin1String("ambele"))
                comanda.pagini = TPaginiLot::Ambele;
            else
                throw EMerovat(QStringLiteral("--pagini poate fi fata, verso sau ambele, nu \"%1\".").arg(text));
        } else {
            throw EMerovat(QStringLiteral("Argument necunoscut: \"%1\".").arg(a));
        }
    }
    if (!areFisier)
        throw EMerovat(QStringLiteral("Lipseste --pdf FISIER.pdf."));
    // Exactly one of --toti or a non-empty --elev list must be given; both together, or neither,
    // is an error.
    if (comanda.toti == !comanda.elevi.empty())
        throw EMerovat(QStringLiteral("Alegeti elevii fie cu --elev ID (de cate ori trebuie), fie cu --toti."));
    return comanda;
}

int RuleazaComandaPdf(int argc, char* argv[], const TConexiune& conexiune)
{
    // No window is made: the layout is drawn straight into the file, with no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The environment variable is set before the application object is built, because Qt chooses
    // its platform plugin when that object is built.
    QGuiApplication aplicatie(argc, argv);
    aplicatie.setFont(QFont(QStringLiteral("Arial"), 9));
    TComandaPdf comanda;
    try {
        comanda = CitesteComandaPdf(aplicatie.arguments().mid(1));
    } catch (const EMerovat& e) {
        // Argument errors get the usage line added and exit code 2.
        Scrie(stderr, e.Mesaj() + QLatin1Char('\n') + folosire);
        return 2;
    }
    TMesajeConsola mesaje;
    // The console messages are installed for this run only. They are removed before returning,
    // because mesaje lives on this stack.
    Mesaje::SetImplementare(&mesaje);
    int rezultat = 2;
    try {
        rezultat = Ruleaza(comanda, conexiune);
    } catch (const EMerovat& e) {
        Scrie(stderr, e.Mesaj());
    } catch (const std::exception& e) {
        Scrie(stderr, QStringLiteral("Eroare neasteptata: %1").arg(QString::fromLocal8Bit(e.what())));
        // Any other standard exception gives exit code 1, which keeps it apart from a user's
        // errors, which give 2.
        rezultat = 1;
    }
    Mesaje::SetImplementare(nullptr);
    return rezultat;
}
