set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The economy is tuned in 32-bit floats: a fused multiply-add would change its results.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)

# A fuzz build is sanitized everywhere; tools/fuzz says which floors the fuzzer follows.
if(HALCYON_SANITIZE OR HALCYON_FUZZ)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# One precompiled header, shared by every target.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
set_target_properties(precompiled PROPERTIES AUTOMOC OFF)
target_link_libraries(precompiled PUBLIC Qt6::Quick)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <span> <string>
  <unordered_map> <variant> <vector> <QAbstractListModel> <QColor> <QObject> <QtQml/qqml.h> <QtQml/qqmlprivate.h>)
