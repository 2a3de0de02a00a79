/*
 * Makes the certificate's preview dialog, owned by the given widget, and its window-less layout
 * from MachetaCertificat.
 */
#include "printing/HandlerMerovat.h"

#include "printing/MachetaCertificat.h"
#include "printing/PrintMerovat.h"

QDialog* THandlerMerovat::CreeazaFormular(QWidget* proprietar) const { return new TPrintMerovat(proprietar); }

std::unique_ptr<QObject> THandlerMerovat::CreeazaMacheta() const { return MachetaCertificat(); }
