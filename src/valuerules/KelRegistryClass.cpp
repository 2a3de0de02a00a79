/*
 * Stores the Q_PROPERTYs of derived classes in one group of the per-user settings through Qt's
 * meta-object system. Proprietati collects the readable and writable properties declared below
 * this class. FelStocare decides how each one is stored, and Incarca and Salveaza walk that list
 * in the same order. Properties of any other type are neither read nor written.
 */
#include "valuerules/KelRegistryClass.h"

#include "common/EMerovat.h"
#include "common/SetariUtilizator.h"

#include <QSettings>
#include <QtDebug>
#include <map>

namespace {

enum class TFelStocare { Intreg, Text, Nestocat };

TFelStocare FelStocare(const QMetaProperty& proprietate)
{
    // Enumeration properties are caught here because their type id is not one of the integer types
    // listed below.
    if (proprietate.isEnumType())
        return TFelStocare::Intreg;
    switch (proprietate.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return TFelStocare::Intreg;
    case QMetaType::QString:
        return TFelStocare::Text;
    // Anything else, such as a double or a date, is left out of both loading and saving.
    default:
        return TFelStocare::Nestocat;
    }
}

}

TKelRegistryClass::TKelRegistryClass(const QString& grup, QObject* parent) : QObject(parent), grup_(grup) {}

std::vector<QMetaProperty> TKelRegistryClass::Proprietati() const
{
    // Derived classes' properties come after ours and QObject's; walking down
    // from the last one meets the most derived declaration of a name first.
    std::map<QString, QMetaProperty> dupaNume;
    const QMetaObject* meta = metaObject();
    // The loop stops at this class's own property count, so objectName and anything declared here
    // are never stored.
    for (int i = meta->propertyCount() - 1; i >= staticMetaObject.propertyCount(); --i) {
        const QMetaProperty proprietate = meta->property(i);
        if (proprietate.isReadable() && proprietate.isWritable())
            dupaNume.try_emplace(QString::fromLatin1(proprietate.name()), proprietate);
    }
    std::vector<QMetaProperty> proprietati;
    for (const auto& [nume, proprietate] : dupaNume)
        proprietati.push_back(proprietate);
    return proprietati;
}

void TKelRegistryClass::Incarca()
{
    QSettings setari = SetariUtilizator();
    setari.beginGroup(grup_);
    for (const QMetaProperty& proprietate : Proprietati()) {
        const QString nume = QString::fromLatin1(proprietate.name());
        const TFelStocare fel = FelStocare(proprietate);
        // A key missing from the settings leaves the property at the value its constructor gave
        // it.
        if (fel == TFelStocare::Nestocat || !setari.contains(nume))
            continue;
        const QVariant valoare = setari.value(nume);
        if (fel == TFelStocare::Text) {
            proprietate.write(this, valoare.toString());
            continue;
        }
        bool numar = false;
        // A stored text such as "abc" fails the conversion and stops loading with an exception
        // naming the group, the key and the file.
        const qlonglong intreg = valoare.toLongLong(&numar);
        if (!numar)
            throw EMerovat(QStringLiteral("Valoarea \"%1\" din setarile %2/%3 nu este un numar intreg (%4)")
                               .arg(valoare.toString(), grup_, nume, setari.fileName()));
        proprietate.write(this, intreg);
    }
}

bool TKelRegistryClass::Salveaza() const
{
    QSettings setari = SetariUtilizator();
    setari.beginGroup(grup_);
    for (const QMetaProperty& proprietate : Proprietati()) {
        const QString nume = QString::fromLatin1(proprietate.name());
        switch (FelStocare(proprietate)) {
        case TFelStocare::Intreg:
            // Every integer-like value is written as a long long, so a bool is stored as 0 or 1.
            setari.setValue(nume, proprietate.read(this).toLongLong());
            break;
        case TFelStocare::Text:
            setari.setValue(nume, proprietate.read(this).toString());
            break;
        case TFelStocare::Nestocat:
            break;
        }
    }
    // Flushed before the status check, so a failure to write the file shows up in status().
    setari.sync();
    if (setari.status() == QSettings::NoError)
        return true;
    qWarning() << "Setarile" << grup_ << "nu au putut fi scrise in" << setari.fileName();
    return false;
}
