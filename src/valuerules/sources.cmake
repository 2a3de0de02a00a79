# Settings object, grade texts and the global settings dialog.
list(APPEND MEROVAT_CORE_VALUERULES
  valuerules/KelRegistryClass.h valuerules/KelRegistryClass.cpp
  valuerules/InfoGlobal2005.h valuerules/InfoGlobal2005.cpp
  valuerules/TextNote.h valuerules/TextNote.cpp
  valuerules/CaractereStocate.h
)
list(APPEND MEROVAT_UI_VALUERULES
  valuerules/EditorConfigGlobal.h valuerules/EditorConfigGlobal.cpp
)
