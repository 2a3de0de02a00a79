# Printer calibration: the print settings and their list syntax, the printer
# services, the wizard and its pictures.
list(APPEND MEROVAT_CORE_IMPRIMANTA
  printing/ListaVirgule.h printing/ListaVirgule.cpp
  printing/MarginiFoaie.h printing/MarginiFoaie.cpp
  printing/AllStuffReg.h printing/AllStuffReg.cpp
)
list(APPEND MEROVAT_UI_IMPRIMANTA
  printing/ServiciiImprimanta.h printing/ServiciiImprimanta.cpp
  printing/ServiciiImprimantaQt.h printing/ServiciiImprimantaQt.cpp
  printing/DeseneImprimanta.h printing/DeseneImprimanta.cpp
  printing/PrintWiz.h printing/PrintWiz.cpp
)
