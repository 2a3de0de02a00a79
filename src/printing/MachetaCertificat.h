#pragma once

#include <memory>

class QObject;

// The certificate's layout, from the layout file compiled into the program: a
// form named "PrintMerovat" holding its fonts and its two pages
// (FormularDePrintat1 the front, FormularDePrintat2 the back) with every text
// area. It needs no window: the preview shows it, printing draws it.
std::unique_ptr<QObject> MachetaCertificat();
