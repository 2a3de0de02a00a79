#include "printing/HandlerMerovat.h"

#include "printing/PrintMerovat.h"

QDialog* THandlerMerovat::CreeazaFormular(QWidget* proprietar) const { return new TPrintMerovat(proprietar); }
