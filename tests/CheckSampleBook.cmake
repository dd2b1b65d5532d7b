# Regenerates the sample address book from its source and compares it with the shipped file.
execute_process(COMMAND "${GENERATOR}" "${SOURCE}" "${OUT}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "make_sample_book failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}" "${EXPECTED}" RESULT_VARIABLE same)
if(NOT same EQUAL 0)
    message(FATAL_ERROR "resources/Sample Address Book.adr is out of date: rebuild it with "
                        "make_sample_book from resources/sample/Sample Address Book.txt")
endif()
