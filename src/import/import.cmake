# Workbook readers: .xls through FreeXL, .xlsx through minizip and Qt's XML reader.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET GLOBAL freexl)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET GLOBAL minizip)

list(APPEND MEROVAT_CORE_IMPORT
  import/CititorRegistru.h import/CititorRegistru.cpp
  import/FormatNumar.h import/FormatNumar.cpp
  import/CititorXls.h import/CititorXls.cpp
  import/FisierCompus.h import/FisierCompus.cpp
  import/LimiteXls.h import/LimiteXls.cpp
  import/ProcesSeparat.h import/ProcesSeparat.cpp
  import/CititorXlsx.h import/CititorXlsx.cpp
  import/IntrareZip.h import/IntrareZip.cpp
  import/XmlParte.h import/XmlParte.cpp
  import/ListaTexte.h import/ListaTexte.cpp
  import/StiluriXlsx.h import/StiluriXlsx.cpp
  import/FoaieXlsx.h import/FoaieXlsx.cpp
)
list(APPEND MEROVAT_CORE_IMPORT_LIBS PkgConfig::FREEXL PkgConfig::MINIZIP)
