#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

// How a run of the program ended and what it printed.
struct TIesireProgram {
    int cod = -1;
    QString text;
    QString erori;
};

// This process's environment without a display or a chosen Qt platform, as a
// script on a server would start the program.
inline QProcessEnvironment MediuFaraEcran()
{
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    mediu.remove(QStringLiteral("DISPLAY"));
    mediu.remove(QStringLiteral("WAYLAND_DISPLAY"));
    mediu.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return mediu;
}

// Runs program with argumente in mediu and waits at most asteptareMs for it.
inline TIesireProgram RuleazaFaraEcran(const QString& program, const QStringList& argumente,
                                       const QProcessEnvironment& mediu = MediuFaraEcran(), int asteptareMs = 30000)
{
    QProcess proces;
    proces.setProcessEnvironment(mediu);
    proces.start(program, argumente);
    EXPECT_TRUE(proces.waitForFinished(asteptareMs)) << program.toStdString();
    return {proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1,
            QString::fromUtf8(proces.readAllStandardOutput()), QString::fromUtf8(proces.readAllStandardError())};
}
