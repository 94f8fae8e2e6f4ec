# The browser build of the game: the same libraries, a web entry point, the page and the packed files.
set(web_dir ${PROJECT_SOURCE_DIR}/web)
set(font_dir /usr/share/fonts/truetype/dejavu)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS ${font_dir}/${font})
    message(FATAL_ERROR "${font_dir}/${font} is missing: install fonts-dejavu-core (./dev web does)")
  endif()
endforeach()

add_executable(checkpoint program/web/WebMain.cpp program/web/WebGame.cpp program/web/WebProbe.cpp)
target_link_libraries(checkpoint PRIVATE checkpoint_game checkpoint_sdl checkpoint_warnings)
set_target_properties(checkpoint PROPERTIES SUFFIX ".html")
target_link_options(checkpoint PRIVATE
  -sUSE_WEBGL2=1 -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sMINIFY_HTML=0 -sENVIRONMENT=web
  # SDL's browser audio calls these from its inline JavaScript, which the linker cannot see (the names
  # start with '$', so they come from a file rather than through the shell).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/platform/backends/web/SdlJavaScriptFunctions.txt
  -sEXPORTED_RUNTIME_METHODS=[UTF8ToString]
  -lidbfs.js
  "SHELL:--js-library ${PROJECT_SOURCE_DIR}/platform/backends/web/BrowserStorage.js"
  "SHELL:--shell-file ${web_dir}/shell.html"
  # The game reads its content and the font from the same paths it would on a desktop.
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
set_property(TARGET checkpoint APPEND PROPERTY LINK_DEPENDS
  ${web_dir}/shell.html ${PROJECT_SOURCE_DIR}/platform/backends/web/BrowserStorage.js)
# The packed content is part of the link, so a changed content file relinks.
file(GLOB_RECURSE web_content CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
set_property(TARGET checkpoint APPEND PROPERTY LINK_DEPENDS ${web_content})
