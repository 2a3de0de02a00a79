#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QString>
#include <vector>

// Settings kept in the Q_PROPERTYs (READ and WRITE) that derived classes
// declare, one value per property, named like it, in one group of the
// program's per-user settings. Integer-like properties (integers, bool,
// enumerations, flags) are stored as integers, QString properties as strings,
// any other kind is not stored.
// The base cannot reach the derived properties from its own constructor or
// destructor, so the most derived class ends its constructor with Incarca()
// and starts its destructor with Salveaza().
class TKelRegistryClass : public QObject {
    Q_OBJECT
public:
    // grup: the settings group, e.g. "2006/Global".
    explicit TKelRegistryClass(const QString& grup, QObject* parent = nullptr);

    const QString& Grup() const { return grup_; }

    // The properties of the derived classes, sorted by name, each name once
    // (a redeclared property is taken from the most derived class).
    std::vector<QMetaProperty> Proprietati() const;

    // Writes every stored property, empty strings included; false (and a
    // warning in the log) when the settings file cannot be written.
    bool Salveaza() const;

protected:
    // Assigns each stored property the value of the same name, when there is
    // one; throws EMerovat when an integer property finds a value that is no integer.
    void Incarca();

private:
    QString grup_;
};
