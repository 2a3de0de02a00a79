/*
 * Drives the main window's "Baza de date" menu to make a backup and then restore it, answering the
 * file dialogs in code. It also calls ComenziCopii directly to check how failures are reported.
 * The fixture starts a program folder, collects the shown messages and the answers to questions
 * through TMesajeTest, and keeps a temporary folder for the backup files. Vizibile reads the names
 * in the main window's graduate list, so the tests can compare names alone.
 */
#include "app/ComenziCopii.h"
#include "app/ListaElevi.h"
#include "app/MerovatMain.h"
#include "support/BazaTest.h"
#include "support/DialogModal.h"
#include "support/MesajeTest.h"

#include <QDir>
#include <QFileDialog>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

class ComenziCopiiTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    // Declared after dosar: members are built in declaration order, so the folder exists when
    // Pornit runs.
    std::unique_ptr<TDm> dm = dosar.Pornit();
    // Collects every shown text in aratate and answers questions from raspunsuri.
    TMesajeTest mesaje;
    QTemporaryDir copii;

    // Adds a graduate with a name only.
    void Elev(const QString& nume)
    {
        const int id = AdaugaInregistrare(*dm, "ELEVI");
        ScrieValoare(*dm, "FATA", "C_NUME", "ELEVI", id, nume);
    }
    static QStringList Vizibile(TMerovatMain& principala)
    {
        QStringList texte;
        for (int i = 0; i < principala.ListaElevi->Lista->topLevelItemCount(); ++i)
            texte << principala.ListaElevi->Lista->topLevelItem(i)->text(0).section(" / ", 0, 0);
        return texte;
    }
    // The answer to a file dialog: the file nume in folder.
    static std::function<void(QDialog*)> AlegeFisierul(const QString& folder, const QString& nume,
                                                       QString* propus = nullptr)
    {
        return [=](QDialog* dialog) {
            auto* fisiere = qobject_cast<QFileDialog*>(dialog);
            // A failed ASSERT here leaves only the lambda, not the test.
            ASSERT_NE(fisiere, nullptr);
            // Records the name the command suggested, before the lambda replaces it with its own
            // choice.
            if (propus)
                *propus = fisiere->selectedFiles().value(0);
            fisiere->setDirectory(folder);
            fisiere->selectFile(nume);
            dialog->accept();
        };
    }
};

}

TEST_F(ComenziCopiiTest, TheMenuCopiesAndRestoresWhileTheListShowsTheRestoredGraduates)
{
    Elev("ANA");
    Elev("DAN");
    TMerovatMain principala(*dm);
    QMenu* meniu = nullptr;
    // Finds the menu by its title; if several match, the last one wins.
    for (QAction* a : principala.menuBar()->actions())
        if (a->text() == "Baza de date")
            meniu = a->menu();
    ASSERT_NE(meniu, nullptr);
    // The menu must hold exactly these two commands, in this order.
    ASSERT_EQ(meniu->actions().size(), 2);
    EXPECT_EQ(meniu->actions()[0]->text(), "Copie de siguranta…");
    EXPECT_EQ(meniu->actions()[1]->text(), "Restaureaza…");

    QString propus;
    // RaspundeLaDialog fires the command and answers the modal file dialog it opens.
    RaspundeLaDialog([&] { meniu->actions()[0]->trigger(); }, AlegeFisierul(copii.path(), "ana-dan", &propus));
    // The suggested name is "Merovat-" followed by groups of four, two, two and four digits, and
    // ".fbk".
    EXPECT_TRUE(QFileInfo(propus).fileName().contains(QRegularExpression("^Merovat-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.fbk$")))
        << propus.toStdString();
    // The dialog was given "ana-dan", and the command added the ".fbk" extension.
    const QString fisier = QDir(copii.path()).filePath("ana-dan.fbk");
    ASSERT_EQ(mesaje.aratate, QStringList{"Copia de siguranta a fost scrisa si verificata:\n" + fisier});
    // The chosen folder is remembered in the user's settings under 2006/Comun/DosarCopii.
    EXPECT_EQ(QSettings(QSettings::NativeFormat, QSettings::UserScope, "Kelmar", "Vardex")
                  .value("2006/Comun/DosarCopii").toString(), copii.path());

    // ION is added after the copy was made, so the restore must remove him.
    Elev("ION");
    principala.ListaElevi->IncarcaElevi();
    EXPECT_EQ(Vizibile(principala), (QStringList{"ANA", "DAN", "ION"}));
    // Answers yes to the restore's confirmation question.
    mesaje.raspunsuri = {true};
    RaspundeLaDialog([&] { meniu->actions()[1]->trigger(); }, AlegeFisierul(copii.path(), "ana-dan.fbk"));
    // The restore refreshes the list by itself; IncarcaElevi is not called here.
    EXPECT_EQ(Vizibile(principala), (QStringList{"ANA", "DAN"}));
    // Three texts in all, with the restore's report last.
    ASSERT_EQ(mesaje.aratate.size(), 3);
    EXPECT_TRUE(mesaje.aratate[2].startsWith("Baza de date a fost refacuta din copia de siguranta\n" + fisier));
    // The program works on the restored data.
    Elev("RADU");
    principala.ListaElevi->IncarcaElevi();
    EXPECT_EQ(Vizibile(principala), (QStringList{"ANA", "DAN", "RADU"}));
}

TEST_F(ComenziCopiiTest, AFailedCommandSaysWhyAndLeavesTheListAsItWas)
{
    Elev("ANA");
    TMerovatMain principala(*dm);
    const QString stricat = QDir(copii.path()).filePath("stricat.fbk");
    {
        // Plain text stands in for a damaged copy.
        QFile f(stricat);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nu este o copie");
    }
    // RestaureazaDin returns false and shows why.
    EXPECT_FALSE(ComenziCopii::RestaureazaDin(*dm, stricat, &principala));
    ASSERT_EQ(mesaje.aratate.size(), 1);
    EXPECT_TRUE(mesaje.aratate[0].startsWith("Fisierul \"" + stricat + "\" nu este o copie de siguranta buna"));
    // The target folder does not exist, so the copy cannot be written.
    EXPECT_FALSE(ComenziCopii::SalveazaIn(*dm, copii.path() + "/nu-exista/copie.fbk", &principala));
    ASSERT_EQ(mesaje.aratate.size(), 2);
    EXPECT_TRUE(mesaje.aratate[1].startsWith("Copia de siguranta \"" + copii.path() + "/nu-exista/copie.fbk\" nu a putut fi facuta."));
    // After both failures, a reload still shows only the original graduate.
    principala.ListaElevi->IncarcaElevi();
    EXPECT_EQ(Vizibile(principala), QStringList{"ANA"});
}
