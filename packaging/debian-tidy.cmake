# Run by CPack on the staged tree, just before it becomes the package. Debian ships manual pages
# and changelogs compressed with `gzip -9n` (no name or time stamp, so that the package is
# reproducible); `cmake --install` keeps them plain, as most other installs expect.
set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB_RECURSE manual_pages "${staged}/share/man/man*/*.[0-9]")
if(NOT manual_pages)
    message(FATAL_ERROR "no manual page staged under ${staged}")
endif()
set(changelog "${staged}/share/doc/${CPACK_PACKAGE_NAME}/changelog")
if(NOT EXISTS "${changelog}")
    message(FATAL_ERROR "no changelog staged at ${changelog}")
endif()
foreach(file IN LISTS manual_pages changelog)
    execute_process(COMMAND gzip -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
