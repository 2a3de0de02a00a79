// "Despre aplicatie" tells support where this user's files really are: the
// database of the run, the settings file the program writes and the log.
#include "app/DespreAplicatie.h"
#include "common/JurnalMesaje.h"
#include "support/SetariIzolate.h"

#include <QFormLayout>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Each row of the dialog: its caption (without the colon) and its text.
std::map<QString, QString> Randuri(const QDialog& dialog)
{
    std::map<QString, QString> randuri;
    const auto* formular = dialog.findChild<QFormLayout*>();
    for (int i = 0; formular && i < formular->rowCount(); ++i) {
        const auto* eticheta = qobject_cast<QLabel*>(formular->itemAt(i, QFormLayout::LabelRole)->widget());
        const auto* text = qobject_cast<QLabel*>(formular->itemAt(i, QFormLayout::FieldRole)->widget());
        randuri[eticheta->text().chopped(1)] = text->text();
    }
    return randuri;
}

class DespreAplicatie : public SetariIzolate {};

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
