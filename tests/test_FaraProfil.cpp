/*
 * With no profile or table list registered, start-up and both synchronisations fail early with
 * messages naming what is missing.
 */
#include "common/EMerovat.h"
#include "datastore/Sincronizare.h"
#include "support/BazaTest.h"

#include <QDir>
#include <gtest/gtest.h>

// This program links no certificate, so no profile or table list is registered.

TEST(FaraProfil, StartStopsBeforeOpeningAnything)
{
    TDosarTest dosar;
    auto dm = dosar.DataModule();
    try {
        // The module here is only created, not started, so the profile check in DataModuleCreate
        // is the first thing to run.
        dm->DataModuleCreate();
        FAIL() << "start-up went on without a profile";
    } catch (const EMerovat& e) {
        EXPECT_EQ(e.Mesaj(), QStringLiteral("NU ai definit profilul diplomei"));
    }
    EXPECT_FALSE(dm->Db.Connected());
    // Failing this early leaves no connection and no DB folder behind.
    EXPECT_FALSE(QDir(dosar.Cale() + QStringLiteral("DB")).exists());
}

TEST(FaraProfil, SynchronisationNamesTheMissingList)
{
    TDosarTest dosar;
    auto dm = dosar.DataModule();
    try {
        SyncTabele(*dm);
        FAIL();
    } catch (const EMerovat& e) {
        EXPECT_EQ(e.Mesaj(), QStringLiteral("Nu ai inclus nici o \"lista tabel\""));
    }
    try {
        SyncProfil(*dm);
        FAIL();
    } catch (const EMerovat& e) {
        EXPECT_EQ(e.Mesaj(), QStringLiteral("Nu ai inclus nici o \"lista profil\""));
    }
}
