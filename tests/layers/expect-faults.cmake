# The check of the layers' includes run over the files beside this one, each
# of which breaks their table once (but for the includes marked allowed): it
# must fail, naming every fault by its file and line, and nothing else.
#   cmake -DCHECK=.../LayerIncludesCheck.cmake -P expect-faults.cmake
execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${CMAKE_CURRENT_LIST_DIR}"
        "-DLAYERS=${CMAKE_CURRENT_LIST_DIR}/layers.md" -P "${CHECK}"
    RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_VARIABLE written)
string(APPEND said "${written}")
if(status EQUAL 0)
    message(FATAL_ERROR "the check passes files that break the layers:\n${said}")
endif()
set(expected
    "src/model/Lines.hpp:3: includes \"console/TextWriterDetail.hpp\", which the layer model/ may not"
    "src/model/Lines.hpp:4: includes \"console/WordReader.hpp\", which the layer model/ may not"
    "src/numbers/Up.hpp:2: includes \"app/Dialogue.hpp\", which the layer numbers/ may not"
    "src/base/Plain.hpp:4: includes \"Blank.hpp\", which names no layer"
    "4 of the 9 includes break the layers")
foreach(line IN LISTS expected)
    string(FIND "${said}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the check does not say \"${line}\"; it says:\n${said}")
    endif()
endforeach()
message(STATUS "the check names each of the four faults by its file and line")
