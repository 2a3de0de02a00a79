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
    // A DB folder beside the program is the work of a portable copy, even when
    // its folder was made read-only later: it is used, never left for an empty one.
    if (!PiedicaAcces(program, true) || QFileInfo(program + QStringLiteral("DB")).isDir())
        return program;
    return DosarUtilizator("XDG_DATA_HOME", QStringLiteral(".local/share")) + QLatin1Char('/');
}
