/*
 * Edits a TConexiune in a dialog. Pune fills the widgets from the connection the program already
 * uses, and Aleasa reads them back and checks them. Testeaza opens the server database in a
 * separate TDm, and Ok reconnects the program's own TDm and then saves the choice. Both buttons
 * run through Mesaje::Protejat, so an exception from Aleasa stops the click before any connection
 * is tried.
 */
#include "app/DialogConexiune.h"

#include "app/AsezareFerestre.h"
#include "common/EMerovat.h"
#include "common/Mesaje.h"
#include "datastore/BazaDeLucru.h"
#include "datastore/ConexiuneSalvata.h"
#include "datastore/Dm.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TDialogConexiune::TDialogConexiune(TDm& dm, QWidget* parent)
    : QDialog(parent), PeAcestCalculator(new QRadioButton(QStringLiteral("Pe acest calculator"), this)),
      PeServer(new QRadioButton(QStringLiteral("Server Firebird"), this)), Server(new QLineEdit(this)),
      Port(new QSpinBox(this)), Cale(new QLineEdit(this)), Utilizator(new QLineEdit(this)), Parola(new QLineEdit(this)),
      dm_(dm), campuriServer_(new QWidget(this))
{
    setWindowTitle(QStringLiteral("Conexiune baza de date"));
    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(PeAcestCalculator);
    asezare->addWidget(PeServer);
    auto* campuri = new QFormLayout(campuriServer_);
    // The left margin of 20 indents the server fields under the radio button they belong to.
    campuri->setContentsMargins(20, 0, 0, 0);
    // Limits the port to the valid TCP port numbers.
    Port->setRange(1, 65535);
    Server->setPlaceholderText(QStringLiteral("nume sau adresa, de exemplu 192.168.1.10"));
    Cale->setPlaceholderText(QStringLiteral("cale pe server sau nume (alias), de exemplu merovat"));
    Parola->setEchoMode(QLineEdit::Password);
    campuri->addRow(QStringLiteral("Server:"), Server);
    campuri->addRow(QStringLiteral("Port:"), Port);
    campuri->addRow(QStringLiteral("Baza de date:"), Cale);
    campuri->addRow(QStringLiteral("Utilizator:"), Utilizator);
    campuri->addRow(QStringLiteral("Parola:"), Parola);
    asezare->addWidget(campuriServer_);
    auto* butoane = new QHBoxLayout;
    auto* testeaza = new QPushButton(QStringLiteral("Testeaza"), this);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    auto* renunt = new QPushButton(QStringLiteral("Renunt"), this);
    butoane->addWidget(testeaza);
    butoane->addStretch();
    butoane->addWidget(ok);
    butoane->addWidget(renunt);
    asezare->addLayout(butoane);
    ok->setDefault(true);
    connect(testeaza, &QPushButton::clicked, this, [this] { Mesaje::Protejat([this] { Testeaza(); }); });
    connect(ok, &QPushButton::clicked, this, [this] { Mesaje::Protejat([this] { Ok(); }); });
    connect(renunt, &QPushButton::clicked, this, &QDialog::reject);
    // toggled fires on both check and uncheck, so the server fields follow the choice either way.
    connect(PeServer, &QRadioButton::toggled, this, [this] { ActualizeazaCampurile(); });
    // Filled after the connects, so the initial state already enables or disables the server
    // fields.
    Pune(dm.Conexiune);
    // The width is fixed at 460, while the height comes from the layout.
    resize(460, sizeHint().height());
    CenterOnMonitor(this);
}

void TDialogConexiune::Pune(const TConexiune& c)
{
    (c.server ? PeServer : PeAcestCalculator)->setChecked(true);
    Server->setText(c.gazda);
    Port->setValue(c.port);
    Cale->setText(c.cale);
    // An empty user is shown as SYSDBA, so a first server setup starts with that name filled in.
    Utilizator->setText(c.utilizator.isEmpty() ? QStringLiteral("SYSDBA") : c.utilizator);
    Parola->setText(c.parola);
    // Called directly because setChecked emits nothing when the button is already checked.
    ActualizeazaCampurile();
}

void TDialogConexiune::ActualizeazaCampurile() { campuriServer_->setEnabled(PeServer->isChecked()); }

TConexiune TDialogConexiune::Aleasa() const
{
    TConexiune c;
    c.server = PeServer->isChecked();
    c.gazda = Server->text().trimmed();
    c.port = Port->value();
    c.cale = Cale->text().trimmed();
    c.utilizator = Utilizator->text().trimmed();
    // The password is not trimmed, so leading or trailing spaces stay part of it.
    c.parola = Parola->text();
    // For the local database the server fields are kept as typed but not checked.
    if (!c.server)
        return c;
    // Checked in order host, path, user; only the first missing one is reported.
    if (c.gazda.isEmpty())
        throw EMerovat(QStringLiteral("Scrieti numele sau adresa serverului Firebird."));
    if (c.cale.isEmpty())
        throw EMerovat(QStringLiteral("Scrieti calea bazei de date pe server sau numele ei (alias)."));
    if (c.utilizator.isEmpty())
        throw EMerovat(QStringLiteral("Scrieti utilizatorul serverului Firebird."));
    return c;
}

void TDialogConexiune::Testeaza()
{
    const TConexiune c = Aleasa();
    if (!c.server) {
        Mesaje::Informare(QStringLiteral("Programul foloseste baza de date de pe acest calculator, \"%1\".")
                              .arg(QDir::toNativeSeparators(dm_.CaleBazaDeLucru())));
        return;
    }
    // A throwaway TDm, so a test never touches the open database; it is destroyed when the
    // function returns.
    TDm proba(dm_.DosarProgramului());
    // If this throws, the success message below is never shown.
    DeschideBazaServer(proba, c);
    Mesaje::Informare(QStringLiteral("Conexiunea merge: baza de date %1 este o baza de date a acestui program.")
                          .arg(c.Descriere()));
}

void TDialogConexiune::Ok()
{
    const TConexiune c = Aleasa();
    // Also the same choice is opened anew: after a lost connection that is how work goes on.
    dm_.Reconecteaza(c);
    ConexiuneSalvata::Salveaza(c);
    accept();
}
