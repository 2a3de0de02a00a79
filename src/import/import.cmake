# Workbook readers: .xls through our own BIFF8 reader over the compound document,
# .xlsx through minizip and Qt's XML reader; one number-format engine for both.
find_package(PkgConfig REQUIRED)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET GLOBAL minizip)

list(APPEND MEROVAT_CORE_IMPORT
  import/CititorRegistru.h import/CititorRegistru.cpp
  import/FormatNumar.h import/FormatNumar.cpp
  import/StiluriCelule.h import/StiluriCelule.cpp
  import/CeluleFoaie.h import/CeluleFoaie.cpp
  import/CititorXls.h import/CititorXls.cpp
  import/FoaieXls.h import/FoaieXls.cpp
  import/FluxBiff.h import/FluxBiff.cpp
  import/FisierCompus.h import/FisierCompus.cpp
  import/CititorXlsx.h import/CititorXlsx.cpp
  import/IntrareZip.h import/IntrareZip.cpp
  import/XmlParte.h import/XmlParte.cpp
  import/ListaTexte.h import/ListaTexte.cpp
  import/StiluriXlsx.h import/StiluriXlsx.cpp
  import/FoaieXlsx.h import/FoaieXlsx.cpp
  import/TextFoaie.h import/TextFoaie.cpp
)
list(APPEND MEROVAT_CORE_IMPORT_LIBS PkgConfig::MINIZIP)
