# Builds the seed user database from User.sql.in, taking the built-in users' default password
# digests from the default configuration, so the seed rows and the reset digests never differ.
#   cmake -DCONFIG=<config.json> -DSQL_IN=<User.sql.in> -DSQL_OUT=<User.sql> -DDB=<User.sqlite>
#         -DSQLITE3=<sqlite3 program> -P makeseed.cmake
file(READ "${CONFIG}" config)
foreach(user operator engineer factory)
  string(JSON digest ERROR_VARIABLE err GET "${config}" users default_password ${user})
  if(err OR NOT digest MATCHES "^[0-9a-f]+$")
    message(FATAL_ERROR "${CONFIG}: users/default_password/${user} must hold an MD5 digest (${err})")
  endif()
  string(LENGTH "${digest}" length)
  if(NOT length EQUAL 32)
    message(FATAL_ERROR "${CONFIG}: users/default_password/${user} must hold 32 hexadecimal characters")
  endif()
  string(TOUPPER ${user} upper)
  set(${upper}_DIGEST ${digest})
endforeach()
configure_file("${SQL_IN}" "${SQL_OUT}" @ONLY)

file(REMOVE "${DB}" "${DB}.tmp")
execute_process(COMMAND "${SQLITE3}" -bail "${DB}.tmp" INPUT_FILE "${SQL_OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${DB}.tmp")
  message(FATAL_ERROR "sqlite3 failed to build the seed database (${result})")
endif()
file(RENAME "${DB}.tmp" "${DB}")
