#pragma once

#include "valuerules/KelRegistryClass.h"

// The school's global choices for certificates, in the settings group
// "2006/Global": forms of address, how grades and averages are written on the
// certificate and its counterfoil ("NOTA", "NOTA(PROCENT)", "NOTA/PROCENT",
// "NOTA/LITERE") and whether grade texts are upper case ("1") or lower case ("0").
// Loaded when made, all seven values written back when freed.
class TInfoGlobal2005 : public TKelRegistryClass {
    Q_OBJECT
    Q_PROPERTY(QString SufixFete READ SufixFete WRITE SetSufixFete)
    Q_PROPERTY(QString SufixBaieti READ SufixBaieti WRITE SetSufixBaieti)
    Q_PROPERTY(QString NotaDiploma READ NotaDiploma WRITE SetNotaDiploma)
    Q_PROPERTY(QString MedieDiploma READ MedieDiploma WRITE SetMedieDiploma)
    Q_PROPERTY(QString NotaCotor READ NotaCotor WRITE SetNotaCotor)
    Q_PROPERTY(QString MedieCotor READ MedieCotor WRITE SetMedieCotor)
    Q_PROPERTY(QString ScriuCuLitereMari READ ScriuCuLitereMari WRITE SetScriuCuLitereMari)
public:
    explicit TInfoGlobal2005(QObject* parent = nullptr);
    ~TInfoGlobal2005() override;

    QString SufixFete() const { return sufixFete_; }
    QString SufixBaieti() const { return sufixBaieti_; }
    QString NotaDiploma() const { return notaDiploma_; }
    QString MedieDiploma() const { return medieDiploma_; }
    QString NotaCotor() const { return notaCotor_; }
    QString MedieCotor() const { return medieCotor_; }
    QString ScriuCuLitereMari() const { return scriuCuLitereMari_; }

    void SetSufixFete(const QString& valoare) { sufixFete_ = valoare; }
    void SetSufixBaieti(const QString& valoare) { sufixBaieti_ = valoare; }
    void SetNotaDiploma(const QString& valoare) { notaDiploma_ = valoare; }
    void SetMedieDiploma(const QString& valoare) { medieDiploma_ = valoare; }
    void SetNotaCotor(const QString& valoare) { notaCotor_ = valoare; }
    void SetMedieCotor(const QString& valoare) { medieCotor_ = valoare; }
    void SetScriuCuLitereMari(const QString& valoare) { scriuCuLitereMari_ = valoare; }

private:
    QString sufixFete_;
    QString sufixBaieti_;
    QString notaDiploma_;
    QString medieDiploma_;
    QString notaCotor_;
    QString medieCotor_;
    QString scriuCuLitereMari_;
};
