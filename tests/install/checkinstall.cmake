# Installs the build into a staging folder as a distribution does (prefix /usr, DESTDIR),
# stripped, and checks what lands there: every file expected and nothing else, the
# command a working link into the program folder, and the manifest naming every file.
# Run as: cmake -DBUILD_DIR=... -DSTAGE=... -DVERSION=... -P checkinstall.cmake

function(fail)
  message(FATAL_ERROR ${ARGN})
endfunction()

file(REMOVE_RECURSE ${STAGE})
# The manifest of the user's own install is kept as it was.
set(manifest ${BUILD_DIR}/install_manifest.txt)
if(EXISTS ${manifest})
  file(RENAME ${manifest} ${manifest}.kept)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr --strip
                RESULT_VARIABLE result OUTPUT_QUIET)
file(READ ${manifest} listed)
file(REMOVE ${manifest})
if(EXISTS ${manifest}.kept)
  file(RENAME ${manifest}.kept ${manifest})
endif()
if(NOT result EQUAL 0)
  fail("cmake --install failed: ${result}")
endif()

set(expected
    usr/bin/quillbox
    usr/lib/quillbox/QboxSysTray.exe
    usr/lib/quillbox/quillbox
    usr/share/quillbox/Findfile.avi
    usr/share/quillbox/Qbox.hlp
    usr/share/quillbox/qboxtechnotes.txt
    usr/share/applications/io.quillbox.Quillbox.desktop
    usr/share/man/man1/quillbox.1.gz
    usr/share/man/de/man1/quillbox.1.gz
    usr/share/man/fr/man1/quillbox.1.gz
    usr/share/metainfo/io.quillbox.Quillbox.metainfo.xml
    usr/share/mime/packages/quillbox.xml
    usr/share/icons/hicolor/scalable/apps/quillbox.svg)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/quillbox.png)
endforeach()
list(SORT expected)
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT found)
if(NOT found STREQUAL expected)
  fail("installed files differ:\n  found:    ${found}\n  expected: ${expected}")
endif()

string(REPLACE "\n" ";" listed "${listed}")
list(SORT listed)
set(expected_listed ${expected})
list(TRANSFORM expected_listed PREPEND /) # the manifest names the files as installed, without DESTDIR
if(NOT listed STREQUAL expected_listed)
  fail("the install manifest lists:\n  ${listed}")
endif()

if(NOT IS_SYMLINK ${STAGE}/usr/bin/quillbox)
  fail("bin/quillbox is no link")
endif()
file(READ_SYMLINK ${STAGE}/usr/bin/quillbox target)
if(NOT target STREQUAL "../lib/quillbox/quillbox")
  fail("bin/quillbox points at ${target}")
endif()
execute_process(COMMAND ${STAGE}/usr/bin/quillbox --version OUTPUT_VARIABLE said RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT said MATCHES "^Quillbox ${VERSION}\n$")
  fail("the installed command says: ${said} (${result})")
endif()
execute_process(COMMAND gzip -dc ${STAGE}/usr/share/man/man1/quillbox.1.gz OUTPUT_VARIABLE page)
if(NOT page MATCHES "Quillbox ${VERSION}")
  fail("the manual page names no version")
endif()
foreach(language_name "de;Karteiverwaltung" "fr;gestionnaire de fiches")
  list(GET language_name 0 language)
  list(GET language_name 1 name)
  execute_process(COMMAND gzip -dc ${STAGE}/usr/share/man/${language}/man1/quillbox.1.gz
                  OUTPUT_VARIABLE page)
  if(NOT page MATCHES "\\.SH NAME\nquillbox \\\\- ${name}\n")
    fail("the ${language} manual page's NAME line is not its own:\n${page}")
  endif()
endforeach()
# The launcher and the software-centre entry are valid where their validators are installed
# (offline: the screenshots' addresses are not fetched), and draw no remark of theirs, even
# a pedantic one, but for those named in ARGN after ALLOW: the id's capital letter, which
# the id keeps, and <developer>, which validators before AppStream 1.0 do not know yet.
function(validate what)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;ALLOW")
  list(GET arg_COMMAND 0 tool)
  find_program(validator_${tool} ${tool})
  if(NOT validator_${tool})
    return()
  endif()
  list(REMOVE_AT arg_COMMAND 0)
  execute_process(COMMAND ${validator_${tool}} ${arg_COMMAND}
                  OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    fail("${what} does not validate:\n${said}")
  endif()
  string(REGEX MATCHALL "(^|\n)[EWIP]: [^\n]*" remarks "${said}")
  foreach(remark ${remarks})
    string(STRIP "${remark}" remark)
    set(allowed FALSE)
    foreach(allow ${arg_ALLOW})
      if(remark MATCHES "${allow}")
        set(allowed TRUE)
      endif()
    endforeach()
    if(NOT allowed)
      fail("${what}: ${remark}")
    endif()
  endforeach()
  if(tool STREQUAL "desktop-file-validate" AND NOT said STREQUAL "")
    fail("${what}: ${said}")
  endif()
endfunction()
file(READ ${STAGE}/usr/share/metainfo/io.quillbox.Quillbox.metainfo.xml metainfo)
foreach(entry "<project_license>GPL-3.0-or-later</project_license>"
        "<release version=\"${VERSION}\" date=\"[0-9]+-[0-9]+-[0-9]+\"/>"
        "<launchable type=\"desktop-id\">io.quillbox.Quillbox.desktop</launchable>")
  if(NOT metainfo MATCHES "${entry}")
    fail("the metainfo lacks ${entry}")
  endif()
endforeach()
validate("the metainfo"
         COMMAND appstreamcli validate --pedantic --no-net
                 ${STAGE}/usr/share/metainfo/io.quillbox.Quillbox.metainfo.xml
         ALLOW "^P: io.quillbox.Quillbox:[0-9]+: cid-contains-uppercase-letter"
               "^I: io.quillbox.Quillbox:[0-9]+: unknown-tag developer$")
validate("the launcher"
         COMMAND desktop-file-validate ${STAGE}/usr/share/applications/io.quillbox.Quillbox.desktop)
# Stripped: no symbol table left in the program.
execute_process(COMMAND nm ${STAGE}/usr/lib/quillbox/quillbox ERROR_VARIABLE nm_said OUTPUT_QUIET)
if(NOT nm_said MATCHES "no symbols")
  fail("the installed program is not stripped")
endif()
file(REMOVE_RECURSE ${STAGE})
