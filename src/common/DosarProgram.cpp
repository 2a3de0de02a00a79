#include "common/DosarProgram.h"

#include "common/DreptAcces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString DosarProgram()
{
    QString dosar = QCoreApplication::applicationDirPath();
    if (dosar.isEmpty())
        dosar = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return QDir(dosar).absolutePath() + QLatin1Char('/');
}

QString DosarUtilizator(const char* variabila, const QString& implicit)
{
    QString dosar = qEnvironmentVariable(variabila);
    if (dosar.isEmpty() || QDir::isRelativePath(dosar))
        dosar = QDir::homePath() + QLatin1Char('/') + implicit;
    return QDir::cleanPath(dosar + QLatin1String("/merovat"));
}

QString DosarDate(const QString& dosarProgram)
{
    QString program = dosarProgram;
    if (!program.endsWith(QLatin1Char('/')))
        program += QLatin1Char('/');
    // A DB folder beside the program that this account may write is the work of a
    // portable copy whose folder was made read-only later: it is kept in use. One
    // it may not write (made by root in an installed folder) is not this user's.
    const QString dosarBaze = program + QStringLiteral("DB");
    if (!PiedicaAcces(program, true) || (QFileInfo(dosarBaze).isDir() && !PiedicaAcces(dosarBaze, true)))
        return program;
    return DosarUtilizator("XDG_DATA_HOME", QStringLiteral(".local/share")) + QLatin1Char('/');
}
