# The parameter rows' tables without Qt (params/paramruns.h): the pendant's parameter table expands
# them, and controller-sim starts the variables they show from their defaults and limits. Included
# from the top level so that builds without Qt have them too.
file(GLOB paramruns_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/params/paramruns.cpp ${PROJECT_SOURCE_DIR}/params/paramruns.h
  ${PROJECT_SOURCE_DIR}/params/rows/*.cpp ${PROJECT_SOURCE_DIR}/params/models/*.cpp)
add_library(paramruns STATIC ${paramruns_sources})
set_target_properties(paramruns PROPERTIES AUTOMOC OFF)
target_include_directories(paramruns PUBLIC ${PROJECT_SOURCE_DIR})
