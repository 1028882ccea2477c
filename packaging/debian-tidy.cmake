# Run by CPack on the staged tree, just before it becomes the package. Debian ships manual pages
# compressed with `gzip -9n` (no name or time stamp, so that the package is reproducible);
# `cmake --install` keeps them plain, as most other installs expect.
file(GLOB_RECURSE manual_pages
     "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/man/man*/*.[0-9]")
if(NOT manual_pages)
    message(FATAL_ERROR "no manual page staged under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(page IN LISTS manual_pages)
    execute_process(COMMAND gzip -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
