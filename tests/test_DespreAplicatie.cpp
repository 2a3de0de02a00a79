// "Despre aplicatie" tells support where this user's files really are: the
// database of the run, the settings file the program writes and the log.
#include "app/DespreAplicatie.h"
#include "common/JurnalMesaje.h"
#include "support/SetariIzolate.h"

#include <QDesktopServices>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Each row of the dialog: its caption (without the colon) and its text.
std::map<QString, QString> Randuri(const QDialog& dialog)
{
    std::map<QString, QString> randuri;
    const auto* formular = dialog.findChild<QFormLayout*>();
    for (int i = 0; formular && i < formular->rowCount(); ++i) {
        const auto* eticheta = qobject_cast<QLabel*>(formular->itemAt(i, QFormLayout::LabelRole)->widget());
        // A file's line holds its text and the button that opens its folder.
        QLayoutItem* camp = formular->itemAt(i, QFormLayout::FieldRole);
        const auto* text = qobject_cast<QLabel*>(camp->widget() ? camp->widget() : camp->layout()->itemAt(0)->widget());
        randuri[eticheta->text().chopped(1)] = text->text();
    }
    return randuri;
}

class DespreAplicatie : public SetariIzolate {};

// Takes the folders the dialog asks the desktop to open, instead of a file manager.
class TDeschideri : public QObject {
    Q_OBJECT
public:
    TDeschideri() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Deschide"); }
    ~TDeschideri() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList deschise;
public slots:
    void Deschide(const QUrl& adresa) { deschise << adresa.toLocalFile(); }
};

}

TEST_F(DespreAplicatie, ShowsTheVersionAndTheFilesOfThisUser)
{
    // A setting written as the program writes them, to find the file it lands in.
    SetariUtilizator().setValue(QStringLiteral("2006/Comun/Proba"), 1);
    const QString setari = dosar.path() + QStringLiteral("/Kelmar/Vardex.conf");
    ASSERT_TRUE(QFileInfo::exists(setari));
    JurnalMesaje::SetCale(dosar.path() + QStringLiteral("/stare/merovat/merovat.log"));

    TDespreAplicatie dialog(QStringLiteral("/acasa/ana/.local/share/merovat/DB/Merovat2006.FDB"));
    const auto randuri = Randuri(dialog);
    JurnalMesaje::SetCale(QString());
    EXPECT_EQ(randuri.at(QStringLiteral("Versiune")), QStringLiteral(MEROVAT_VERSIUNE));
    EXPECT_EQ(randuri.at(QStringLiteral("Baza de date")), QStringLiteral("/acasa/ana/.local/share/merovat/DB/Merovat2006.FDB"));
    EXPECT_EQ(randuri.at(QStringLiteral("Setari")), setari);
    EXPECT_EQ(randuri.at(QStringLiteral("Jurnalul de mesaje")), dosar.path() + QStringLiteral("/stare/merovat/merovat.log"));
}

TEST_F(DespreAplicatie, EachFilesButtonOpensTheFolderHoldingIt)
{
    SetariUtilizator().setValue(QStringLiteral("2006/Comun/Proba"), 1);
    JurnalMesaje::SetCale(dosar.path() + QStringLiteral("/stare/merovat/merovat.log"));
    const QString date = dosar.path() + QStringLiteral("/date");
    QDir().mkpath(date + QStringLiteral("/DB"));
    TDespreAplicatie dialog(date + QStringLiteral("/DB/Merovat2006.FDB"));
    JurnalMesaje::SetCale(QString());
    TDeschideri deschideri;
    // The backups' folder is made by the first copy: until then its nearest existing folder opens.
    const std::pair<const char*, QString> cazuri[] = {
        {"Baza de date", date + QStringLiteral("/DB")},
        {"Copii de siguranta", date + QStringLiteral("/DB")},
        {"Setari", dosar.path() + QStringLiteral("/Kelmar")},
        {"Jurnalul de mesaje", dosar.path()},
    };
    for (const auto& [rand, asteptat] : cazuri) {
        SCOPED_TRACE(rand);
        auto* buton = dialog.findChild<QPushButton*>(QString::fromLatin1(rand));
        ASSERT_NE(buton, nullptr);
        deschideri.deschise.clear();
        buton->click();
        EXPECT_EQ(deschideri.deschise, QStringList{asteptat});
    }
    QDir().mkpath(date + QStringLiteral("/DB/copii"));
    deschideri.deschise.clear();
    dialog.findChild<QPushButton*>(QStringLiteral("Copii de siguranta"))->click();
    EXPECT_EQ(deschideri.deschise, QStringList{date + QStringLiteral("/DB/copii")});
}

#include "test_DespreAplicatie.moc"
