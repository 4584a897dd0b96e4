# Brings copies of the catalogues up to date with the sources, as the target
# update_translations does, and fails on any text of theirs that is not translated (new, or
# marked unfinished) or that the sources no longer have (obsolete, vanished): every message
# must have a plain finished translation.
# Run as: cmake -DLUPDATE=... -DSOURCES_LIST=... -DCATALOGUES=a.ts;b.ts -DSTAGE=... -P checkcatalogues.cmake

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
set(copies)
foreach(catalogue ${CATALOGUES})
  get_filename_component(name ${catalogue} NAME)
  file(COPY_FILE ${catalogue} ${STAGE}/${name})
  list(APPEND copies ${STAGE}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -locations none @${SOURCES_LIST} -ts ${copies}
                OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result}):\n${said}")
endif()
set(faults)
foreach(copy ${copies})
  file(READ ${copy} text)
  get_filename_component(name ${copy} NAME)
  # Every message has a finished translation: one without a type.
  string(REGEX MATCHALL "<message[ >]" messages "${text}")
  string(REGEX MATCHALL "<translation>" finished "${text}")
  list(LENGTH messages message_count)
  list(LENGTH finished finished_count)
  if(NOT message_count EQUAL finished_count)
    math(EXPR missing "${message_count} - ${finished_count}")
    list(APPEND faults "${name}: ${missing} of ${message_count} texts")
    # Those lupdate writes as it usually does, named.
    string(REGEX MATCHALL "<source>([^<]|<byte[^>]*>)*</source>[ \n]*<translation type=\"[a-z]+\""
           untranslated "${text}")
    foreach(entry ${untranslated})
      string(REGEX REPLACE "^<source>(.*)</source>.*type=\"([a-z]+)\"$" "\\2: \\1" entry "${entry}")
      list(APPEND faults "${name}: ${entry}")
    endforeach()
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "texts without their translation (build the target update_translations "
                      "and translate them):\n  ${faults}")
endif()
file(REMOVE_RECURSE ${STAGE})
