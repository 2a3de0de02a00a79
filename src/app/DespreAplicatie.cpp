/*
 * Builds the about dialog: a bold title over a form of labelled rows for the version, the working
 * database, the backup folder, the settings file and the message log. Every row goes through
 * AdaugaRand, which needs randuri_ already made, so the form layout is created in the initializer
 * list before any row is added. For a file, the row's button opens the folder that holds it; for
 * the backup folder, the button opens that folder itself. A row given no folder, such as the
 * version, gets no button.
 */
#include "app/DespreAplicatie.h"

#include "app/AsezareFerestre.h"
#include "common/JurnalMesaje.h"
#include "common/SetariUtilizator.h"
#include "datastore/CopiiAutomate.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

TDespreAplicatie::TDespreAplicatie(const QString& caleBaza, QWidget* parent) : QDialog(parent), randuri_(new QFormLayout)
{
    setWindowTitle(QStringLiteral("Despre aplicatie"));
    auto* asezare = new QVBoxLayout(this);
    auto* titlu = new QLabel(QStringLiteral("Merovat"), this);
    QFont font = titlu->font();
    font.setBold(true);
    // The title is one and a half times the label's usual size, for example 10 points becomes 15.
    font.setPointSizeF(font.pointSizeF() * 1.5);
    titlu->setFont(font);
    asezare->addWidget(titlu);
    asezare->addLayout(randuri_);
    AdaugaRand(QStringLiteral("Versiune"), QStringLiteral(MEROVAT_VERSIUNE));
    // For a file the button gets the file's parent folder, so "/x/baza.fdb" opens "/x".
    const auto fisier = [this](const QString& eticheta, const QString& cale) {
        AdaugaRand(eticheta, QDir::toNativeSeparators(cale), QFileInfo(cale).absolutePath());
    };
    fisier(QStringLiteral("Baza de date"), caleBaza);
    const QString copii = CopiiAutomate::Dosar(caleBaza);
    // The backup folder is itself the target, not its parent, so it bypasses the file helper.
    AdaugaRand(QStringLiteral("Copii de siguranta"), QDir::toNativeSeparators(copii), copii);
    fisier(QStringLiteral("Setari"), SetariUtilizator().fileName());
    fisier(QStringLiteral("Jurnalul de mesaje"), JurnalMesaje::Cale());

    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setDefault(true);
    butoane->addWidget(ok);
    asezare->addLayout(butoane);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    adjustSize();
    CenterOnMonitor(this);
}

void TDespreAplicatie::AdaugaRand(const QString& eticheta, const QString& valoare, const QString& dosar)
{
    auto* text = new QLabel(valoare, this);
    // Mouse selection lets a path be copied from the dialog.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (dosar.isEmpty()) {
        randuri_->addRow(eticheta + QLatin1Char(':'), text);
        return;
    }
    auto* rand = new QHBoxLayout;
    rand->addWidget(text, 1);
    auto* deschide = new QPushButton(QStringLiteral("Deschide dosarul"), this);
    deschide->setObjectName(eticheta);
    rand->addWidget(deschide);
    randuri_->addRow(eticheta + QLatin1Char(':'), rand);
    // A folder not made yet (no backup so far) opens as its nearest existing parent.
    connect(deschide, &QPushButton::clicked, this, [dosar] {
        QString existent = QDir::cleanPath(dosar);
        // Walks up until a path exists; the root's absolutePath is itself, which ends the loop
        // even when nothing exists. Example: with "/a/b/c" and "/a/b" missing, it stops at "/a".
        while (!QFileInfo::exists(existent) && QFileInfo(existent).absolutePath() != existent)
            existent = QFileInfo(existent).absolutePath();
        QDesktopServices::openUrl(QUrl::fromLocalFile(existent));
    });
}
