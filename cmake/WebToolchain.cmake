# The web build's toolchain: Debian's emscripten, finding only the libraries web/deps built for the web.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Searches are rooted in this prefix first, then in emscripten's sysroot (whose own SDL2 package would
# fetch a port from the network), never in the host's /usr: that holds desktop builds of the same
# libraries, and C library headers, that must not reach the web compiler.
set(CHECKPOINT_WEB_DEPS "${CMAKE_CURRENT_LIST_DIR}/../build/web-deps/prefix" CACHE PATH
    "Where web/deps installed SDL2, SDL2_mixer and SQLite for the web")
list(PREPEND CMAKE_FIND_ROOT_PATH "${CHECKPOINT_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${CHECKPOINT_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
