# The browser build of the game: the same libraries, a web entry point, the page and the packed files.
set(web_dir ${PROJECT_SOURCE_DIR}/web)
set(font_dir /usr/share/fonts/truetype/dejavu)
find_program(pyftsubset pyftsubset)
if(NOT pyftsubset)
  message(FATAL_ERROR "pyftsubset is missing: install fonttools (./dev web does)")
endif()
# The page packs the fonts with the glyphs the game can show: Latin with its accents, punctuation,
# currency, arrows, mathematical and common symbols, and the mark for an undecodable byte. That is
# 1,355 glyphs of DejaVu's 6,000, drawn and kerned exactly as from the whole file, at a fifth of the
# size; hinting is left out, as the game's rasteriser does not read it.
set(web_font_glyphs "U+0020-007E,U+00A0-017F,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+2600-26FF,U+2700-27BF,U+FFFD")
set(web_fonts)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS ${font_dir}/${font})
    message(FATAL_ERROR "${font_dir}/${font} is missing: install fonts-dejavu-core (./dev web does)")
  endif()
  set(subset ${CMAKE_CURRENT_BINARY_DIR}/web-fonts/${font})
  add_custom_command(OUTPUT ${subset}
    COMMAND ${pyftsubset} ${font_dir}/${font} --unicodes=${web_font_glyphs} --layout-features=* --no-hinting
            --output-file=${subset}
    DEPENDS ${font_dir}/${font}
    COMMENT "Packing the glyphs the game shows from ${font}"
    VERBATIM)
  list(APPEND web_fonts ${subset})
endforeach()
add_custom_target(web_fonts DEPENDS ${web_fonts})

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
  "SHELL:--js-library ${PROJECT_SOURCE_DIR}/platform/backends/web/BrowserGraphics.js"
  "SHELL:--shell-file ${web_dir}/shell.html"
  # The game reads its content and the fonts from the same paths it would on a desktop. The package is
  # LZ4-compressed (half the download: the models' JSON and vertex data pack well) and each file is
  # unpacked in memory as it is read; the game only reads these files, which is all such files allow.
  -sLZ4=1
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${CMAKE_CURRENT_BINARY_DIR}/web-fonts/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${CMAKE_CURRENT_BINARY_DIR}/web-fonts/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
add_dependencies(checkpoint web_fonts)
set_property(TARGET checkpoint APPEND PROPERTY LINK_DEPENDS
  ${web_dir}/shell.html ${PROJECT_SOURCE_DIR}/platform/backends/web/BrowserStorage.js
  ${PROJECT_SOURCE_DIR}/platform/backends/web/BrowserGraphics.js ${web_fonts})
# The packed content is part of the link, so a changed content file relinks.
file(GLOB_RECURSE web_content CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
set_property(TARGET checkpoint APPEND PROPERTY LINK_DEPENDS ${web_content})

# The home-screen icons, painted by the game's sprite code in a small program run under node at build time.
add_executable(web_icons program/web/WebIcons.cpp)
target_link_libraries(web_icons PRIVATE checkpoint_app checkpoint_warnings)
# Compiled at once from the file: this compiler's asynchronous start would ask node's fetch for a local path.
target_link_options(web_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0)
add_dependencies(checkpoint web_icons)

# Beside the page: its manifest and icons, then the service worker that keeps all of them offline (last,
# since it is named after the contents of the others).
set(web_offline_files checkpoint.html checkpoint.js checkpoint.wasm checkpoint.data manifest.webmanifest
    icon-192.png icon-512.png)
add_custom_command(TARGET checkpoint POST_BUILD
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:web_icons> $<TARGET_FILE_DIR:checkpoint>
  COMMAND ${CMAKE_COMMAND} -E copy ${web_dir}/manifest.webmanifest $<TARGET_FILE_DIR:checkpoint>
  COMMAND ${CMAKE_COMMAND} -DFOLDER=$<TARGET_FILE_DIR:checkpoint> -DTEMPLATE=${web_dir}/service-worker.js.in
          "-DFILES=${web_offline_files}" -P ${web_dir}/ServiceWorker.cmake
  COMMENT "Writing the web app's icons, manifest and service worker"
  VERBATIM)
set_property(TARGET checkpoint APPEND PROPERTY LINK_DEPENDS ${web_dir}/manifest.webmanifest
  ${web_dir}/service-worker.js.in ${web_dir}/ServiceWorker.cmake)
