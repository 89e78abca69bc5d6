# The game finds its read-only folder at ../share/halcyon from its program, so all presets share one.
cmake_path(GET PROJECT_BINARY_DIR PARENT_PATH builds)
set(assets ${builds}/share/halcyon)

file(MAKE_DIRECTORY ${assets})
file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data data/*)
foreach(entry IN LISTS entries)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data/${entry} ${assets}/${entry} SYMBOLIC)
endforeach()

# The system's Python is the one that sees the system's packages. The script itself knows what is out of date.
add_custom_target(assets ALL
  COMMAND /usr/bin/python3 art/make.py ${assets} --icons build/deps/icons.json
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Making pictures and sounds"
  USES_TERMINAL)
