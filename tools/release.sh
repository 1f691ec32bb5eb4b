# shellcheck shell=bash
# Sourced by tools/make-release and by the check of its release: the
# release's facts, each read from the one file that holds it. Run from the
# top of the tree.

# The package presets and the configure preset each packages, a line
# "PACKAGE CONFIGURE" each, from CMakePresets.json.
packagePresets() { cmake -P tools/package-presets.cmake; }

# The packages cpack made in a configure preset's build, as the SHA256SUMS
# it wrote beside them names them.
packagesOf() { # packagesOf CONFIGURE
    sed "s#^[0-9a-f]\{64\}  #build/$1/packages/#" "build/$1/packages/SHA256SUMS"
}

# The project's version, as CMake read it from CMakeLists.txt into the build
# of the first package preset.
releaseVersion() {
    local configurePreset
    configurePreset=$(packagePresets | sed -n '1s/^[^ ]* //p')
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "build/$configurePreset/CMakeCache.txt"
}

# The folder that holds the release.
releaseFolder() { echo "build/table-service-$(releaseVersion)"; }

# Writes SHA256SUMS in the folder for every package in it, as cpack writes
# each preset's (cmake/package-checksums.cmake).
writeChecksums() { # writeChecksums FOLDER
    local files=()
    mapfile -t files < <(find "$1" -maxdepth 1 -type f ! -name SHA256SUMS | LC_ALL=C sort)
    rm -f "$1/SHA256SUMS"
    cmake "-DCPACK_PACKAGE_DIRECTORY=$1" "-DCPACK_PACKAGE_FILES=$(IFS=';' && echo "${files[*]}")" \
        -P cmake/package-checksums.cmake
}
