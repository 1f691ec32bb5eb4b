# Renders the manual page PAGE as the web page HTML with mandoc (MANDOC):
# cmake -DMANDOC=... -DPAGE=... -DHTML=... -P manual-html.cmake. A script,
# since mandoc writes to standard output and a build command cannot redirect
# it on every platform.
execute_process(COMMAND "${MANDOC}" -T html "${PAGE}"
    OUTPUT_FILE "${HTML}.part"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE "${HTML}.part")
    message(FATAL_ERROR "mandoc could not render ${PAGE}")
endif()
file(RENAME "${HTML}.part" "${HTML}")
