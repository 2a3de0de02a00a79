/*
 * Finds the first permission check that stops the effective account on the way to a path, and
 * words it for the user. PiedicaAcces tests search permission on each ancestor folder from the
 * root down. It then tests reading the target, plus search permission when the target is a folder,
 * and writing when asked. Only EACCES and EPERM count as refusals, and EROFS on writing counts as
 * a read-only disk. MesajPiedica turns the result into a Romanian message naming the current
 * account and the owner of the path.
 */
#include "common/DreptAcces.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// access(2) with the effective ids, as the program's own opens are checked.
int Acces(const QString& cale, int mod)
{
    // Yields 0 when allowed, otherwise the errno that faccessat set, so callers can tell a refusal
    // from other failures such as a missing path.
    return faccessat(AT_FDCWD, QFile::encodeName(cale).constData(), mod, AT_EACCESS) == 0 ? 0 : errno;
}

QString Proprietar(const QFileInfo& info)
{
    const QString nume = info.owner();
    // Falls back to the numeric owner id when no account name is found for it.
    return nume.isEmpty() ? QString::number(info.ownerId()) : nume;
}

}

std::optional<TPiedicaAcces> PiedicaAcces(const QString& cale, bool scriere)
{
    // Relative paths are resolved against the current directory and cleaned, so ".." steps are
    // gone before the folder walk.
    const QString absoluta = QDir::cleanPath(QDir::current().absoluteFilePath(cale));
    // Each folder on the way must let the account in, from the root down.
    QStringList dosare;
    // Climbs parent by parent and prepends each one, so the list runs from the root down:
    // /a/b/c.txt gives /, /a, /a/b.
    for (QString dosar = QFileInfo(absoluta).path();; dosar = QFileInfo(dosar).path()) {
        dosare.prepend(dosar);
        if (QDir(dosar).isRoot())
            break;
    }
    for (const QString& dosar : dosare) {
        const int eroare = Acces(dosar, X_OK);
        // Other errors, such as ENOENT for a folder that is not there, are not obstacles and the
        // walk goes on.
        if (eroare == EACCES || eroare == EPERM)
            return TPiedicaAcces{TPiedicaAcces::Trecere, dosar};
    }
    // A missing target reports nothing, even when a folder on the way is missing too.
    if (!QFileInfo::exists(absoluta))
        return std::nullopt;
    // A folder needs search permission as well as read permission to be listed.
    const int citire = Acces(absoluta, QFileInfo(absoluta).isDir() ? R_OK | X_OK : R_OK);
    if (citire == EACCES || citire == EPERM)
        return TPiedicaAcces{TPiedicaAcces::Citire, absoluta};
    if (scriere) {
        const int eroare = Acces(absoluta, W_OK);
        // A read-only mount gets its own kind, since no change of permissions on the file would
        // help.
        if (eroare == EROFS)
            return TPiedicaAcces{TPiedicaAcces::DiscDoarCitire, absoluta};
        if (eroare == EACCES || eroare == EPERM)
            return TPiedicaAcces{TPiedicaAcces::Scriere, absoluta};
    }
    return std::nullopt;
}

QString ContulCurent()
{
    const passwd* cont = getpwuid(geteuid());
    // Falls back to the numeric effective uid when the account has no passwd entry.
    return cont ? QString::fromLocal8Bit(cont->pw_name) : QString::number(geteuid());
}

QString MesajPiedica(const TPiedicaAcces& piedica, bool scriere)
{
    const QFileInfo info(piedica.cale);
    const QString cale = QDir::toNativeSeparators(piedica.cale);
    const QString cont = ContulCurent();
    const QString ce = info.isDir() ? QStringLiteral("dosarul") : QStringLiteral("fisierul");
    // The right to ask for is read and write whenever the caller needed writing, even when only
    // writing was refused.
    const QString drept = scriere ? QStringLiteral("citire si scriere") : QStringLiteral("citire");
    switch (piedica.fel) {
    case TPiedicaAcces::Trecere:
        return QStringLiteral("Contul \"%1\" nu are acces la dosarul \"%2\" (dosarul apartine contului \"%3\"). "
                              "Cereti administratorului calculatorului sa dea contului \"%1\" drept de acces "
                              "la dosarul \"%2\".")
            .arg(cont, cale, Proprietar(info));
    case TPiedicaAcces::Citire:
    case TPiedicaAcces::Scriere:
        // %2 names the refused right while %6 names the right to request, so a refused write still
        // asks for read and write.
        return QStringLiteral("Contul \"%1\" nu are drept de %2 pentru %3 \"%4\" (%3 apartine contului \"%5\"). "
                              "Cereti administratorului calculatorului sa dea contului \"%1\" drept de %6 "
                              "pentru %3 \"%4\".")
            .arg(cont, piedica.fel == TPiedicaAcces::Citire ? QStringLiteral("citire") : QStringLiteral("scriere"),
                 ce, cale, Proprietar(info), drept);
    case TPiedicaAcces::DiscDoarCitire:
        return QStringLiteral("Discul pe care se afla %1 \"%2\" permite doar citirea. Copiati dosarul programului "
                              "pe un disc care permite scrierea sau cereti administratorului calculatorului "
                              "sa permita scrierea pe acest disc.")
            .arg(ce, cale);
    }
    // Reached only for a fel outside the enum, and gives an empty message.
    return {};
}
