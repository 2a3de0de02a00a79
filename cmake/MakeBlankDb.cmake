# Makes the blank database OUT from the SQL script SQL with isql-fb, through the
# embedded engine. Called at build time: cmake -DISQL=... -DSQL=... -DOUT=... -DLOCKDIR=... -P
file(REMOVE ${OUT} ${OUT}.tmp)
file(MAKE_DIRECTORY ${LOCKDIR})
file(READ ${SQL} body)
set(script ${OUT}.sql)
file(WRITE ${script}
  "SET SQL DIALECT 3;\n"
  "CREATE DATABASE '${OUT}.tmp' USER 'sysdba' PASSWORD 'tulipvane' PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8;\n"
  "${body}\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env FIREBIRD_LOCK=${LOCKDIR} ${ISQL} -q -b -ch UTF8 -i ${script}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE ${script})
if(NOT rc EQUAL 0)
  file(REMOVE ${OUT}.tmp)
  message(FATAL_ERROR "isql-fb could not make the blank database (${rc}):\n${out}${err}")
endif()
file(RENAME ${OUT}.tmp ${OUT})
# Readable by everyone who may copy the program folder.
file(CHMOD ${OUT} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
