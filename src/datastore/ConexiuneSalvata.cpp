#include "datastore/ConexiuneSalvata.h"

#include "common/EMerovat.h"
#include "common/SeifParole.h"
#include "common/SetariUtilizator.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString grup = QStringLiteral("2006/Comun/Conexiune");
const QString parolaInSeif = QStringLiteral("ParolaInSeif");

// The password's key in the desktop's store: the settings file it goes with.
QString CheieSeif() { return SetariUtilizator().fileName(); }

void ScrieFisierParola(const QString& parola)
{
    const QString cale = ConexiuneSalvata::FisierParola();
    QDir().mkpath(QFileInfo(cale).absolutePath());
    // Made with the owner's rights only before the password is written into it.
    QSaveFile fisier(cale);
    if (!fisier.open(QIODevice::WriteOnly)
        || !fisier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || fisier.write(parola.toUtf8()) < 0 || !fisier.commit())
        throw EMerovat(QStringLiteral("Parola serverului nu a putut fi pastrata in fisierul \"%1\": %2. "
                                      "Conexiunea nu a fost schimbata.")
                           .arg(QDir::toNativeSeparators(cale), fisier.errorString()));
}

}

namespace ConexiuneSalvata {

QString FisierParola()
{
    const QFileInfo setari(SetariUtilizator().fileName());
    return setari.absolutePath() + QLatin1Char('/') + setari.completeBaseName() + QStringLiteral(".parola");
}

TConexiune Citeste()
{
    QSettings setari = SetariUtilizator();
    setari.beginGroup(grup);
    TConexiune c;
    c.server = setari.value(QStringLiteral("Server"), false).toBool();
    c.gazda = setari.value(QStringLiteral("Gazda")).toString();
    c.port = setari.value(QStringLiteral("Port"), TConexiune::PortImplicit).toInt();
    c.cale = setari.value(QStringLiteral("Cale")).toString();
    c.utilizator = setari.value(QStringLiteral("Utilizator")).toString();
    if (setari.value(parolaInSeif, false).toBool()) {
        // A store that is not running now leaves the password empty: the server refuses it and says so.
        if (SeifParole::Disponibil())
            c.parola = SeifParole::Citeste(CheieSeif()).value_or(QString());
        return c;
    }
    QFile fisier(FisierParola());
    if (fisier.open(QIODevice::ReadOnly))
        c.parola = QString::fromUtf8(fisier.readAll());
    return c;
}

void Salveaza(const TConexiune& c)
{
    // In the desktop's store when one runs and takes it, else in a file of the user's own.
    const bool inSeif = SeifParole::Disponibil() && SeifParole::Pastreaza(CheieSeif(), c.parola);
    if (!inSeif)
        ScrieFisierParola(c.parola);
    else if (QFile::exists(FisierParola()) && !QFile::remove(FisierParola()))
        throw EMerovat(QStringLiteral("Parola veche a serverului nu a putut fi stearsa din fisierul \"%1\". "
                                      "Conexiunea nu a fost schimbata.")
                           .arg(QDir::toNativeSeparators(FisierParola())));
    QSettings setari = SetariUtilizator();
    setari.beginGroup(grup);
    setari.setValue(QStringLiteral("Server"), c.server);
    setari.setValue(QStringLiteral("Gazda"), c.gazda);
    setari.setValue(QStringLiteral("Port"), c.port);
    setari.setValue(QStringLiteral("Cale"), c.cale);
    setari.setValue(QStringLiteral("Utilizator"), c.utilizator);
    setari.setValue(parolaInSeif, inSeif);
}

}
