# Writes, one line each, every package preset of CMakePresets.json and the
# configure preset it packages, "PACKAGE CONFIGURE", as tools/make-release and
# the check of its release take them:
#   cmake -P tools/package-presets.cmake
file(READ "${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json" presets)
string(JSON count LENGTH "${presets}" packagePresets)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON name GET "${presets}" packagePresets ${index} name)
    string(JSON configure GET "${presets}" packagePresets ${index} configurePreset)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${name} ${configure}")
endforeach()
