# Backups: the engine's backup service, checked copies, the daily copies and
# the restore over the working database.
list(APPEND MEROVAT_CORE_COPII
  datastore/ServiciuGbak.h datastore/ServiciuGbak.cpp
  datastore/CopieSiguranta.h datastore/CopieSiguranta.cpp
  datastore/CopiiAutomate.h datastore/CopiiAutomate.cpp
  datastore/RestaurareBaza.h datastore/RestaurareBaza.cpp
)
