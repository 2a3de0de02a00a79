#include "common/DosarProgram.h"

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
