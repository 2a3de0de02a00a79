#pragma once

#include <QFile>
#include <QList>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

// The rows of a tab-separated fixture, each split into its cells; blank lines
// and comment lines (starting with "#") are left out.
inline QList<QStringList> RanduriTsv(const QString& cale)
{
    QList<QStringList> randuri;
    QFile fisier(cale);
    if (!fisier.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << cale.toStdString();
        return randuri;
    }
    QTextStream flux(&fisier);
    flux.setEncoding(QStringConverter::Utf8);
    while (!flux.atEnd()) {
        const QString linie = flux.readLine();
        if (!linie.isEmpty() && !linie.startsWith(QLatin1Char('#')))
            randuri << linie.split(QLatin1Char('\t'));
    }
    return randuri;
}
