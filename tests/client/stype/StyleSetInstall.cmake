# The style set's install step on a small staged set: first install, an update of untouched
# files, an operator's edit kept across later installs, a deleted file installed again.
# Run with -DVM_STYLE_MODULE=<cmake/VmStyleSet.cmake> -DWORK=<scratch folder> -P.

set(src ${WORK}/stage)
set(dest ${WORK}/bin/Config/Stype)
set(stamp ${WORK}/installed.txt)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${src}/Stype0)

function(stage rel text)
  file(WRITE ${src}/${rel} "${text}")
endfunction()

function(install_set)
  execute_process(COMMAND ${CMAKE_COMMAND} -DVM_STYLE_SRC=${src} -DVM_STYLE_DEST=${dest}
                          -DVM_STYLE_STAMP=${stamp} -P ${VM_STYLE_MODULE}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install step failed: ${rc}")
  endif()
endfunction()

function(expect rel text)
  if(NOT EXISTS ${dest}/${rel})
    message(FATAL_ERROR "${rel}: missing, expected \"${text}\"")
  endif()
  file(READ ${dest}/${rel} got)
  if(NOT got STREQUAL text)
    message(FATAL_ERROR "${rel}: \"${got}\", expected \"${text}\"")
  endif()
endfunction()

stage(StypeConfig.ini "list 1")
stage(Stype0/Stype.ini "ini 1")
stage(Stype0/Door.png "door 1")
stage(Stype0.qrc "not installed")
install_set()
expect(StypeConfig.ini "list 1")
expect(Stype0/Stype.ini "ini 1")
expect(Stype0/Door.png "door 1")
if(EXISTS ${dest}/Stype0.qrc)
  message(FATAL_ERROR "the resource file was installed")
endif()

# The operator (or the program, switching sets) changes two files; a new build changes all three.
file(WRITE ${dest}/Stype0/Stype.ini "operator's ini")
file(WRITE ${dest}/StypeConfig.ini "program's list")
stage(StypeConfig.ini "list 2")
stage(Stype0/Stype.ini "ini 2")
stage(Stype0/Door.png "door 2")
install_set()
expect(StypeConfig.ini "program's list")
expect(Stype0/Stype.ini "operator's ini")
expect(Stype0/Door.png "door 2")

# Still kept by the build after that; a deleted picture comes back; a new file is added.
stage(Stype0/Stype.ini "ini 3")
stage(Stype0/New.png "new 1")
file(REMOVE ${dest}/Stype0/Door.png)
install_set()
expect(Stype0/Stype.ini "operator's ini")
expect(Stype0/Door.png "door 2")
expect(Stype0/New.png "new 1")

# A file that was there before any build installed it is the operator's too.
file(REMOVE ${stamp})
file(WRITE ${dest}/Stype0/New.png "operator's picture")
stage(Stype0/New.png "new 2")
install_set()
expect(Stype0/New.png "operator's picture")
message(STATUS "style set install: all cases passed")
