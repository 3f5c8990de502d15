# SPDX-License-Identifier: MIT
# What the benchmarks run in an X session share, sourced by each with its
# build directory after setting `bench` to its own name: `build`, that
# directory in full; `require_built`, which ends the benchmark, saying so,
# where a program of the build is missing; and an environment in which Qt
# logs nothing of its own and the UTF-8 window titles match (the tools match
# them in a UTF-8 locale only).
#   source under-x.sh BUILD_DIR
build=$(realpath "$1")
export QT_LOGGING_RULES="*.debug=false;qt.qpa.*=false"
export LC_ALL=C.UTF-8

# require_built PROGRAM [WHAT_IT_NEEDS]: PROGRAM is a path under the build.
require_built() {
    [ -x "$build/$1" ] && return
    echo "$bench: $build/$1 is not built${2:+: it needs $2 (make deps installs them)}" >&2
    exit 1
}
