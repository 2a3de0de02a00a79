# The user's guide window and the F1 key that opens it.
list(APPEND MEROVAT_UI_GHID
  app/GhidUtilizare.h app/GhidUtilizare.cpp
  app/AjutorF1.h app/AjutorF1.cpp
)
