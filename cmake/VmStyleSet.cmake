# The default style set: renders client/stype/<set>/*.svg to PNG at build time, stages the set
# (pictures, Stype.ini and the set list) in build/stype, installs it into bin/Config/Stype without
# overwriting files an operator changed, and embeds it as a Qt resource for the program.
#
# Included from client/app/CMakeLists.txt. It defines:
#   velmora_styleset_render   the rendered and copied set in ${VM_STYLE_SET_BUILD_DIR}
#   velmora_styleset_install  the set copied into ${VM_BIN_DIR}/Config/Stype (velmora depends on it)
#   velmora_styleset          an object library holding the set as resources ":/stype/Stype0/<file>"
#                             and ":/stype/StypeConfig.ini"
#   VM_STYLE_SET_QRC          the generated resource file (cache variable)
#   VM_STYLE_SET_BUILD_DIR    the staged set folder, build/stype/Stype0 (cache variable)
#
# Run with -P (VM_STYLE_SRC, VM_STYLE_DEST, VM_STYLE_STAMP set) it is the install step itself.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.25)
  # Install step: copy every staged file below VM_STYLE_SRC to the same place below VM_STYLE_DEST.
  # The stamp remembers the hash of what was installed; a file whose hash no longer matches was
  # changed by someone else and is kept as it is.
  set(installed "")
  if(EXISTS "${VM_STYLE_STAMP}")
    file(STRINGS "${VM_STYLE_STAMP}" installed)
  endif()
  set(stamp "")
  set(kept 0)
  # The set folders and the set list; the resource file and the stamp stay behind.
  file(GLOB files RELATIVE "${VM_STYLE_SRC}" "${VM_STYLE_SRC}/Stype*/*")
  list(SORT files)
  list(APPEND files StypeConfig.ini)
  foreach(rel ${files})
    file(SHA256 "${VM_STYLE_SRC}/${rel}" new)
    set(dest "${VM_STYLE_DEST}/${rel}")
    set(old "")
    foreach(line ${installed})
      if(line MATCHES "^([0-9a-f]+) (.*)$" AND CMAKE_MATCH_2 STREQUAL rel)
        set(old ${CMAKE_MATCH_1})
      endif()
    endforeach()
    if(NOT EXISTS "${dest}")
      set(copy TRUE)
    else()
      file(SHA256 "${dest}" current)
      if(current STREQUAL new)
        set(copy FALSE)
      elseif(old AND current STREQUAL old)
        set(copy TRUE)
      else()
        # Edited after the last install (or never installed by a build): the operator's file.
        math(EXPR kept "${kept} + 1")
        message(STATUS "style set: kept the changed ${dest}")
        if(old)
          string(APPEND stamp "${old} ${rel}\n")
        endif()
        continue()
      endif()
    endif()
    if(copy)
      get_filename_component(dir "${dest}" DIRECTORY)
      file(MAKE_DIRECTORY "${dir}")
      file(COPY_FILE "${VM_STYLE_SRC}/${rel}" "${dest}")
    endif()
    string(APPEND stamp "${new} ${rel}\n")
  endforeach()
  set(previous "")
  if(EXISTS "${VM_STYLE_STAMP}")
    file(READ "${VM_STYLE_STAMP}" previous)
  endif()
  if(NOT previous STREQUAL stamp)
    file(WRITE "${VM_STYLE_STAMP}" "${stamp}")
  endif()
  return()
endif()

find_program(VM_RSVG_CONVERT rsvg-convert)
if(NOT VM_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: the style set's pictures are rendered with it "
                      "(Debian package librsvg2-bin, installed by scripts/setup)")
endif()

set(vm_style_name Stype0)
set(vm_style_src ${PROJECT_SOURCE_DIR}/client/stype/${vm_style_name})
set(vm_style_root ${CMAKE_BINARY_DIR}/stype)
set(VM_STYLE_SET_BUILD_DIR ${vm_style_root}/${vm_style_name} CACHE INTERNAL "the staged default style set")
file(MAKE_DIRECTORY ${VM_STYLE_SET_BUILD_DIR})

file(GLOB vm_style_files CONFIGURE_DEPENDS RELATIVE ${vm_style_src} ${vm_style_src}/*)
list(SORT vm_style_files)
set(vm_style_outputs "")
set(vm_style_names "")
foreach(f ${vm_style_files})
  if(IS_DIRECTORY ${vm_style_src}/${f} OR f MATCHES "^(README|\\.)")
    continue()
  endif()
  if(f MATCHES "\\.svg$")
    # Each picture on its own: a changed drawing renders only itself. The SVG's width and height
    # are the size the program draws it at.
    string(REGEX REPLACE "\\.svg$" ".png" png ${f})
    add_custom_command(OUTPUT ${VM_STYLE_SET_BUILD_DIR}/${png}
                       COMMAND ${VM_RSVG_CONVERT} --format=png --output=${VM_STYLE_SET_BUILD_DIR}/${png}
                               ${vm_style_src}/${f}
                       DEPENDS ${vm_style_src}/${f}
                       COMMENT "Rendering style picture ${png}"
                       VERBATIM)
    set(out ${png})
  else()
    add_custom_command(OUTPUT ${VM_STYLE_SET_BUILD_DIR}/${f}
                       COMMAND ${CMAKE_COMMAND} -E copy ${vm_style_src}/${f} ${VM_STYLE_SET_BUILD_DIR}/${f}
                       DEPENDS ${vm_style_src}/${f}
                       VERBATIM)
    set(out ${f})
  endif()
  list(APPEND vm_style_outputs ${VM_STYLE_SET_BUILD_DIR}/${out})
  list(APPEND vm_style_names ${out})
endforeach()

# The set list naming set 0; written only when its text changes, so nothing rebuilds needlessly.
set(vm_style_list ${vm_style_root}/StypeConfig.ini)
file(CONFIGURE OUTPUT ${vm_style_list}
     CONTENT "[DefaultSType]\nDefaultSType=0\n[Stype]\n0=${vm_style_name}\n" @ONLY)

# Files of earlier builds whose sources were removed would be installed and embedded again.
file(GLOB vm_style_staged RELATIVE ${VM_STYLE_SET_BUILD_DIR} ${VM_STYLE_SET_BUILD_DIR}/*)
foreach(f ${vm_style_staged})
  if(NOT f IN_LIST vm_style_names)
    file(REMOVE ${VM_STYLE_SET_BUILD_DIR}/${f})
  endif()
endforeach()

add_custom_target(velmora_styleset_render DEPENDS ${vm_style_outputs})

add_custom_target(velmora_styleset_install ALL
                  COMMAND ${CMAKE_COMMAND} -DVM_STYLE_SRC=${vm_style_root} -DVM_STYLE_DEST=${VM_BIN_DIR}/Config/Stype
                          -DVM_STYLE_STAMP=${vm_style_root}/installed.txt -P ${CMAKE_CURRENT_LIST_FILE}
                  COMMENT "Installing the default style set into ${VM_BIN_DIR}/Config/Stype"
                  VERBATIM)
add_dependencies(velmora_styleset_install velmora_styleset_render)

# The resource file: the set under ":/stype/Stype0/", the set list as ":/stype/StypeConfig.ini",
# the installation's first settings (client/stype/Config.ini) as ":/installation/Config.ini".
set(vm_qrc "<RCC>\n  <qresource prefix=\"/stype/${vm_style_name}\">\n")
foreach(n ${vm_style_names})
  string(APPEND vm_qrc "    <file alias=\"${n}\">${vm_style_name}/${n}</file>\n")
endforeach()
string(APPEND vm_qrc "  </qresource>\n  <qresource prefix=\"/stype\">\n"
       "    <file alias=\"StypeConfig.ini\">StypeConfig.ini</file>\n  </qresource>\n"
       "  <qresource prefix=\"/installation\">\n"
       "    <file alias=\"Config.ini\">${PROJECT_SOURCE_DIR}/client/stype/Config.ini</file>\n"
       "  </qresource>\n</RCC>\n")
set(VM_STYLE_SET_QRC ${vm_style_root}/${vm_style_name}.qrc CACHE INTERNAL "the default style set's resource file")
file(CONFIGURE OUTPUT ${VM_STYLE_SET_QRC} CONTENT "${vm_qrc}" @ONLY)

qt6_add_resources(vm_style_qrc_cpp ${VM_STYLE_SET_QRC})
add_library(velmora_styleset OBJECT ${vm_style_qrc_cpp})
target_link_libraries(velmora_styleset PUBLIC Qt6::Core)
add_dependencies(velmora_styleset velmora_styleset_render)

if(TARGET velmora)
  add_dependencies(velmora velmora_styleset_install)
endif()
