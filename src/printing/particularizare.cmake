# The customisation of single text areas: the file's value stream, the list of
# records and the dialog "Informatii camp".
list(APPEND MEROVAT_CORE_PARTICULARIZARE
  printing/FluxEtichetat.h printing/FluxEtichetat.cpp
  printing/ListaParticularizareTextArea.cpp
)
list(APPEND MEROVAT_UI_PARTICULARIZARE
  printing/EditorTextFormular.h printing/EditorTextFormular.cpp
  printing/EditareParticularizare.h printing/EditareParticularizare.cpp
)
