# Shared helpers for the folder libraries, tests, benchmarks and fuzzers.
#
# Every subsystem folder is one static library named after its folder:
#   sdk/<sub>    -> morvane_<sub>   (position independent, hidden visibility)
#   client/<sub> -> velmora_<sub>   (Qt 6, automoc)
# Sources are the *.cpp files below the folder, so new files need no edit here.

function(vm_collect_sources out dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# vm_sdk_library(<sub> [DEPS targets...])
function(vm_sdk_library sub)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  vm_collect_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR})
  set(name morvane_${sub})
  add_library(${name} STATIC ${srcs})
  set_target_properties(${name} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/sdk)
  target_compile_definitions(${name} PRIVATE MORVANE_BUILDING)
  target_precompile_headers(${name} REUSE_FROM morvane_pch)
  # libMorvane.so links every sdk library whole; a dependency between two of them
  # is for the other users only (tests, benchmarks, fuzzers), or the shared
  # library would see the same archive with and without the whole-archive feature.
  set(deps "")
  foreach(dep ${A_DEPS})
    if(dep MATCHES "^morvane_")
      list(APPEND deps "$<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:NAME>,Morvane>>:${dep}>")
    else()
      list(APPEND deps ${dep})
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC Threads::Threads ${deps})
endfunction()

# vm_client_library(<sub> [DEPS targets...])
function(vm_client_library sub)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  vm_collect_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR})
  set(name velmora_${sub})
  add_library(${name} STATIC ${srcs})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  # Automoc does not notice a source that the glob finds later (after a merge or a
  # pull): when the list of sources changed, its stamp is removed so it runs again.
  set(listfile ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
  set(previous "")
  if(EXISTS ${listfile})
    file(READ ${listfile} previous)
  endif()
  if(NOT previous STREQUAL "${srcs}")
    file(WRITE ${listfile} "${srcs}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/client ${PROJECT_SOURCE_DIR}/sdk/api)
  target_link_libraries(${name} PUBLIC Qt6::Core ${A_DEPS})
  target_precompile_headers(${name} REUSE_FROM velmora_pch)
endfunction()

# A program of one source runs moc only where that source declares a Qt class of its own: an empty
# moc unit would still load the program's precompiled headers (about a second of compiling).
function(vm_automoc_where_needed tgt src)
  file(STRINGS ${src} qt_classes REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
  if(qt_classes)
    set_target_properties(${tgt} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# Maps a folder below tests/, bench/ or tests/fuzz/ (sdk/base, client/data) to its library.
function(vm_folder_library out rel)
  string(REGEX MATCH "^(sdk|client)/([A-Za-z0-9_]+)" m "${rel}")
  set(lib "")
  if(m)
    if(CMAKE_MATCH_1 STREQUAL "sdk")
      set(lib morvane_${CMAKE_MATCH_2})
    else()
      set(lib velmora_${CMAKE_MATCH_2})
    endif()
    if(NOT TARGET ${lib})
      set(lib "")
    endif()
  endif()
  set(${out} ${lib} PARENT_SCOPE)
endfunction()

# vm_test_out(<var> <test name>): the output folder of one test, made here, from its name alone
# (build/tests/<test name>/), so that no two tests write into one folder: a test is given it as
# its working folder and wherever it is told where to write. tests/suite/own_rooms.py fails when
# a test is handed a folder of the build that is not its own.
# A case of a value-parameterised program is named with a comment ("Row/0  # GetParam() = 3"):
# its folder takes the name before it, and a character other than a letter, digit, ".", "-",
# "+", "_" or "/" becomes "_".
function(vm_test_out out name)
  string(REGEX REPLACE "  #.*$" "" name "${name}")
  string(REGEX REPLACE "[^-A-Za-z0-9._/+]" "_" name "${name}")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${name})
  set(${out} ${CMAKE_BINARY_DIR}/tests/${name} PARENT_SCOPE)
endfunction()

# vm_add_gtests([LIBS targets...] [ENV VAR=value...] [RESOURCE_LOCK name])
# One test program per *Test.cpp in the calling folder, linked to the folder's
# library, the given LIBS and GoogleTest; labelled by the folder below tests/.
function(vm_add_gtests)
  cmake_parse_arguments(A "" "RESOURCE_LOCK;SHARDS" "LIBS;ENV;SOURCES" ${ARGN})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  vm_folder_library(folderlib "${rel}")
  string(REPLACE "/" "_" prefix "${rel}")
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  foreach(src ${tests})
    get_filename_component(base ${src} NAME_WE)
    set(tgt t_${prefix}_${base})
    add_executable(${tgt} ${src} ${A_SOURCES})
    vm_automoc_where_needed(${tgt} ${src})
    target_include_directories(${tgt} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${tgt} PRIVATE ${folderlib} ${A_LIBS} GTest::gtest GTest::gmock)
    if(TARGET vm_tsan_clone)
      target_link_libraries(${tgt} PRIVATE vm_tsan_clone ${CMAKE_DL_LIBS})
      target_link_options(${tgt} PRIVATE -Wl,--export-dynamic-symbol=clone)
    endif()
    # The client's tests get a main() with a Qt application object; a file with
    # its own main() gets none.
    file(STRINGS ${src} own_main REGEX "^int main\\(")
    if(own_main)
    elseif(rel MATCHES "^client/")
      target_link_libraries(${tgt} PRIVATE vm_qt_test_main)
    else()
      target_link_libraries(${tgt} PRIVATE GTest::gtest_main)
    endif()
    # The shared precompiled headers (tests/CMakeLists.txt): GoogleTest's, the standard ones and
    # the client's Qt ones for the client's programs, GoogleTest's and the standard ones elsewhere.
    if(rel MATCHES "^client/" AND TARGET vm_test_pch_qt)
      target_precompile_headers(${tgt} REUSE_FROM vm_test_pch_qt)
    elseif(TARGET vm_test_pch)
      target_precompile_headers(${tgt} REUSE_FROM vm_test_pch)
    endif()
    set(props LABELS "${rel}")
    if(A_RESOURCE_LOCK)
      list(APPEND props RESOURCE_LOCK "${A_RESOURCE_LOCK}")
    endif()
    set(env "VM_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${A_ENV})
    if(A_SHARDS)
      # Folders of thousands of small generated cases: a process per case costs far more than
      # the cases, so each program runs as SHARDS processes, each taking its share of the cases.
      math(EXPR last "${A_SHARDS} - 1")
      foreach(i RANGE ${last})
        set(name "${rel}/${base}/shard${i}")
        vm_test_out(out "${name}")
        add_test(NAME "${name}" COMMAND ${tgt} WORKING_DIRECTORY "${out}")
        set_tests_properties("${name}" PROPERTIES ${props}
          ENVIRONMENT "${env};VM_TEST_OUT=${out};GTEST_TOTAL_SHARDS=${A_SHARDS};GTEST_SHARD_INDEX=${i}")
      endforeach()
      continue()
    endif()
    # Listing the tests starts the program; under a sanitizer on a busy machine a large Qt program
    # has needed more than the default 5 s for that, which failed the whole ctest run.
    gtest_discover_tests(${tgt} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "${rel}/"
                         PROPERTIES ${props})
    # The environment is a list, which PROPERTIES above would split into property names:
    # it is set by a script that ctest reads after the discovered tests (${tgt}_TESTS).
    # Generator expressions (a library's $<TARGET_FILE:...>) may stand in the values.
    # Each case runs in an output folder of its own, made from its name (vm_test_out), also
    # given as VM_TEST_OUT: what it writes meets nothing another case writes beside it.
    set(envfile ${CMAKE_CURRENT_BINARY_DIR}/${tgt}_env.cmake)
    file(GENERATE OUTPUT ${envfile} CONTENT
      "foreach(t IN LISTS ${tgt}_TESTS)\n  string(REGEX REPLACE \"  #.*$\" \"\" out \"\${t}\")\n  string(REGEX REPLACE \"[^-A-Za-z0-9._/+]\" \"_\" out \"\${out}\")\n  set(out \"${CMAKE_BINARY_DIR}/tests/\${out}\")\n  file(MAKE_DIRECTORY \"\${out}\")\n  set(env [==[${env}]==])\n  list(APPEND env \"VM_TEST_OUT=\${out}\")\n  set_tests_properties(\"\${t}\" PROPERTIES ENVIRONMENT \"\${env}\" WORKING_DIRECTORY \"\${out}\")\nendforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${envfile})
    # The same variables beside the program, one NAME=VALUE a line, for a run of the whole
    # program in one process (scripts/runwhole).
    list(JOIN env "\n" envlines)
    file(GENERATE OUTPUT $<TARGET_FILE:${tgt}>.env CONTENT "${envlines}\n")
  endforeach()
endfunction()
