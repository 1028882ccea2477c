# The artwork, the help window, the About box and the language loader, each a small library the
# main window links.
# Included from app/CMakeLists.txt.

# QtGui only, so that tests and build-time tools can draw the artwork without widgets.
add_library(plimso_artwork STATIC
    ${CMAKE_CURRENT_LIST_DIR}/artwork.h ${CMAKE_CURRENT_LIST_DIR}/artwork.cpp
)
target_include_directories(plimso_artwork PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(plimso_artwork PUBLIC Qt6::Gui)

# The logo pictures are drawn at build time by the artwork's own code, so that the window
# shows them without drawing them.
add_executable(plimso_prerender_logo ${CMAKE_CURRENT_LIST_DIR}/prerender-logo.cpp)
target_link_libraries(plimso_prerender_logo PRIVATE plimso_artwork)
set(PLIMSO_BUILT_LOGO ${CMAKE_CURRENT_BINARY_DIR}/builtlogo.cpp)
add_custom_command(
    OUTPUT ${PLIMSO_BUILT_LOGO}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:plimso_prerender_logo> ${PLIMSO_BUILT_LOGO}
    DEPENDS plimso_prerender_logo
    COMMENT "Drawing the logo pictures"
    VERBATIM)
add_library(plimso_builtlogo STATIC ${CMAKE_CURRENT_LIST_DIR}/builtlogo.h ${PLIMSO_BUILT_LOGO})
target_include_directories(plimso_builtlogo PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(plimso_builtlogo PUBLIC Qt6::Gui)

add_library(plimso_about STATIC
    ${CMAKE_CURRENT_LIST_DIR}/about.h ${CMAKE_CURRENT_LIST_DIR}/about.cpp
)
target_link_libraries(plimso_about PUBLIC plimso_artwork plimso_look Qt6::Widgets)

add_library(plimso_help STATIC
    ${CMAKE_CURRENT_LIST_DIR}/helpwindow.h ${CMAKE_CURRENT_LIST_DIR}/helpwindow.cpp
)
target_include_directories(plimso_help PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(plimso_help PUBLIC plimso_heard Qt6::Widgets)

# The help file lies in share/plimso of the build tree as it does once installed. Copied at
# configure time; a change to it makes the next build configure, and so copy, again.
configure_file(${PROJECT_SOURCE_DIR}/help/plimso.hlp ${PLIMSO_BUILD_DATADIR}/plimso.hlp COPYONLY)
install(FILES ${PROJECT_SOURCE_DIR}/help/plimso.hlp DESTINATION ${PLIMSO_DATA_SUBDIR})

# QtCore only: the installed tree's probe loads the translations as the game does.
add_library(plimso_language STATIC
    ${CMAKE_CURRENT_LIST_DIR}/language.h ${CMAKE_CURRENT_LIST_DIR}/language.cpp
)
target_include_directories(plimso_language PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(plimso_language PUBLIC Qt6::Core)

# The main window shows the logo, the help and the About box, in the desktop's language.
if(TARGET plimso_app)
    target_link_libraries(plimso_app PUBLIC plimso_about plimso_help plimso_builtlogo
                          plimso_language)
endif()
