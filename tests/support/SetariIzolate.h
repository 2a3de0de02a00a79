#pragma once

#include "common/SetariUtilizator.h"
#include "support/MesajeTest.h"

#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <map>

// The print settings as stored: the values of the group "2006/Comun".
using TValori = std::map<QString, QVariant>;

inline TValori Stocate()
{
    QSettings setari = SetariUtilizator();
    setari.beginGroup(QStringLiteral("2006/Comun"));
    TValori valori;
    for (const QString& cheie : setari.childKeys())
        valori[cheie] = setari.value(cheie);
    return valori;
}

inline void Scrie(const TValori& valori)
{
    QSettings setari = SetariUtilizator();
    setari.beginGroup(QStringLiteral("2006/Comun"));
    for (const auto& [cheie, valoare] : valori)
        setari.setValue(cheie, valoare);
}

inline QString StocatAll() { return Stocate()[QStringLiteral("all")].toString(); }

// Per-user settings in a folder of each test's own, numbers in the C locale
// unless the test says otherwise, every message recorded; the other tests get
// the settings and the locale back.
class SetariIzolate : public ::testing::Test {
protected:
    QTemporaryDir dosar;
    TMesajeTest mesaje;
    QLocale localaDinainte;

    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dosar.path());
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        QLocale::setDefault(localaDinainte);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
};
