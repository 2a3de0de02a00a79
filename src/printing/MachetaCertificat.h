#pragma once

class QWidget;
class TFormularDePrintat;

// Builds the certificate's layout in a print window: its fonts (children of the
// window), both pages' sizes and pictures, and every text area, from the
// layout file compiled into the program.
void ConstruiesteMachetaCertificat(QWidget* fereastra, TFormularDePrintat* fata, TFormularDePrintat* verso);
