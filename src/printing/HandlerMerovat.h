/*
 * Gives the certificate's printable form its caption and makes its dialog and layout through the
 * two overrides.
 */
#pragma once

#include "printing/HandlerFormularDePrintat.h"

// The built-in certificate's printable form.
class THandlerMerovat : public THandlerFormularDePrintat {
public:
    THandlerMerovat() : THandlerFormularDePrintat(QStringLiteral("Certificat Merovat")) {}
    QDialog* CreeazaFormular(QWidget* proprietar) const override;
    std::unique_ptr<QObject> CreeazaMacheta() const override;
};
