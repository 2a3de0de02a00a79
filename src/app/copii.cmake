# The backup commands of the main menu and their progress window.
list(APPEND MEROVAT_UI_COPII
  app/FereastraProgres.h app/FereastraProgres.cpp
  app/ComenziCopii.h app/ComenziCopii.cpp
)
