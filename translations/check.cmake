# cmake -DLUPDATE=... -DLRELEASE=... -DFOLDERS=... -DTS_FILES=... -DWORK=... -P check.cmake
# Fails when a translation is not complete: a text a player can see that the code has and a .ts file
# lacks (or a text the file still has that the code no longer shows), a translation still marked
# unfinished, or anything Qt's lrelease reports as unfinished or untranslated.
cmake_minimum_required(VERSION 3.25)
set(problems)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK}/${name})
  file(COPY_FILE ${ts} ${copy})
  # The code's texts, gathered as the translators' update gathers them, into a copy of the file.
  execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete -tr-function-alias
                          QT_TRANSLATE_NOOP+=TR_TEXT,translate+=Tr ${FOLDERS} -ts ${copy}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  file(READ ${ts} committed)
  file(READ ${copy} updated)
  if(NOT rc EQUAL 0)
    list(APPEND problems "${name}: lupdate failed")
  elseif(NOT committed STREQUAL updated)
    execute_process(COMMAND diff -u ${ts} ${copy} OUTPUT_VARIABLE difference)
    list(APPEND problems "${name} is not up to date with the code's texts (run the update_translations target and translate what it marks unfinished):\n${difference}")
  endif()
  string(REGEX MATCHALL "<message>[^<]*<source>[^<]*</source>[^<]*<translation type=\"(unfinished|vanished|obsolete)\"" open "${committed}")
  if(open)
    list(LENGTH open count)
    list(APPEND problems "${name}: ${count} text(s) not translated or marked unfinished")
  endif()
  # Qt's own verdict on the file.
  execute_process(COMMAND ${LRELEASE} ${ts} -qm ${WORK}/${name}.qm OUTPUT_VARIABLE said ERROR_VARIABLE said
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT said MATCHES " and 0 unfinished\\)" OR said MATCHES "untranslated|[Ww]arning")
    list(APPEND problems "${name}: lrelease says: ${said}")
  endif()
endforeach()
if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${text}")
endif()
list(LENGTH TS_FILES count)
message(STATUS "${count} translations complete and up to date with the code")
