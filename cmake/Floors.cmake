set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# halcyon_floor(<folder> [MODULE <Name>] [ON <folder>...] [USES <library>...])
#
# Makes a folder of src/ a library that stands on the floors named in ON. With MODULE its views and layouts
# also form the QML module Halcyon.<Name>, whose plugin only a program with a window links.
function(halcyon_floor floor)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "MODULE" "ON;USES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.h *.cpp)

  add_library(${floor} STATIC ${sources})
  target_include_directories(${floor} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${floor} PUBLIC ${arg_ON} Qt6::Quick PRIVATE ${arg_USES})
  target_precompile_headers(${floor} REUSE_FROM precompiled)

  if(arg_MODULE)
    halcyon_qml_module(${floor} Halcyon.${arg_MODULE} "${sources}")
  endif()
endfunction()

function(halcyon_qml_module floor uri sources)
  # The generated type registrations include each header by its bare name.
  list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
  list(REMOVE_DUPLICATES folders)
  target_include_directories(${floor} PRIVATE ${folders})

  # A module is flat, whatever subfolders its layouts are kept in.
  file(GLOB_RECURSE layouts CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
  foreach(layout IN LISTS layouts)
    cmake_path(GET layout FILENAME name)
    file(STRINGS ${layout} singleton REGEX "^pragma Singleton")
    set_source_files_properties(${layout} PROPERTIES QT_RESOURCE_ALIAS ${name})
    if(singleton)
      set_source_files_properties(${layout} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
  endforeach()

  get_property(lower_modules GLOBAL PROPERTY HALCYON_QML_MODULES)
  set_target_properties(${floor} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  qt_add_qml_module(${floor} URI ${uri} VERSION 1.0 RESOURCE_PREFIX / QML_FILES ${layouts}
                    DEPENDENCIES QtQuick ${lower_modules})

  # qmllint sees what a type inherits only if its base is named with the namespace, which moc leaves out.
  get_target_property(metatypes ${floor} INTERFACE_QT_META_TYPES_BUILD_FILE)
  add_custom_command(OUTPUT ${metatypes}.gen APPEND
    COMMAND sed -i -E -f ${PROJECT_SOURCE_DIR}/cmake/QualifyBases.sed ${metatypes})

  set_property(GLOBAL APPEND PROPERTY HALCYON_QML_MODULES ${uri})
  set_property(GLOBAL APPEND PROPERTY HALCYON_QML_PLUGINS ${floor}plugin)
endfunction()

# Gives a program every layout, so that it can open a window.
function(halcyon_link_layouts program)
  get_property(plugins GLOBAL PROPERTY HALCYON_QML_PLUGINS)
  get_property(modules GLOBAL PROPERTY HALCYON_QML_MODULES)
  list(TRANSFORM modules REPLACE "Halcyon.(.+)" "Q_IMPORT_QML_PLUGIN(Halcyon_\\1Plugin)")
  list(JOIN modules "\n" imports)
  file(CONFIGURE OUTPUT layouts.cpp CONTENT "#include <QtQml/qqmlextensionplugin.h>\n${imports}\n")
  target_sources(${program} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/layouts.cpp)
  target_link_libraries(${program} PRIVATE ${plugins})
endfunction()
