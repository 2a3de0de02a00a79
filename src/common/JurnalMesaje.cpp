#include "common/JurnalMesaje.h"

#include "common/DosarProgram.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

QString caleJurnal;

// A text on one line: its line breaks written as \n.
QString PeUnRand(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

QString Linie(const QString& fel, const QString& fereastra, const QString& text, const QString& detalii)
{
    const QDateTime acum = QDateTime::currentDateTime();
    QString linie = acum.toOffsetFromUtc(acum.offsetFromUtc()).toString(Qt::ISODate) + QLatin1String(" | ") + fel
                    + QLatin1String(" | ") + PeUnRand(fereastra) + QLatin1String(" | ") + PeUnRand(text);
    if (!detalii.isEmpty())
        linie += QLatin1String(" | Detalii: ") + PeUnRand(detalii);
    return linie + QLatin1Char('\n');
}

// Makes room for the line: a file that would pass the limit becomes the older
// file; when it cannot be moved, it is emptied rather than left to grow.
void FaLoc(const QString& cale, qint64 octetiNoi)
{
    const QFileInfo fisier(cale);
    if (!fisier.exists() || fisier.size() + octetiNoi <= JurnalMesaje::MarimeMaxima)
        return;
    const QString vechi = cale + QLatin1String(".1");
    QFile::remove(vechi);
    if (!QFile::rename(cale, vechi))
        (void)QFile(cale).open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void Raporteaza(const QString& cale)
{
    static bool raportat = false;
    if (raportat)
        return;
    raportat = true;
    std::fprintf(stderr, "Jurnalul de mesaje nu poate fi scris in %s\n", QFile::encodeName(cale).constData());
}

}

namespace JurnalMesaje {

QString CaleImplicita()
{
    return DosarUtilizator("XDG_STATE_HOME", QStringLiteral(".local/state")) + QLatin1String("/merovat.log");
}

void SetCale(const QString& cale) { caleJurnal = cale; }

QString Cale() { return caleJurnal; }

void Scrie(const QString& fel, const QString& fereastra, const QString& text, const QString& detalii)
{
    if (caleJurnal.isEmpty())
        return;
    const QByteArray linie = Linie(fel, fereastra, text, detalii).toUtf8();
    const QString dosar = QFileInfo(caleJurnal).absolutePath();
    // Messages may name graduates: the folder and the file are the user's own.
    if (!QDir(dosar).exists() && QDir().mkpath(dosar))
        QFile::setPermissions(dosar, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    FaLoc(caleJurnal, linie.size());
    QFile fisier(caleJurnal);
    const bool nou = !fisier.exists();
    if (!fisier.open(QIODevice::WriteOnly | QIODevice::Append) || fisier.write(linie) != linie.size()) {
        Raporteaza(caleJurnal);
        return;
    }
    if (nou)
        fisier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}
