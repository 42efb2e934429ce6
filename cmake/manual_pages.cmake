# install_manual_page(PAGE COMPONENT): gzips the manual page PAGE as Debian
# wants it (gzip -9n: no name or time inside) when the tree is built, and
# installs it in CMAKE_INSTALL_MANDIR/manN, N from the page's name. OPTIONAL,
# as the programs are: installing the headers alone needs no build.
find_program(SPIN_RWLOCK_GZIP gzip DOC "gzip for the manual pages and the Debian changelog")
function(install_manual_page page component)
  if(NOT SPIN_RWLOCK_GZIP)
    message(STATUS "gzip not found: ${page} is not installed")
    return()
  endif()
  get_filename_component(name ${page} NAME)
  string(REGEX MATCH "[1-9]$" section ${name})
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/man/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${page} ${copy}
    COMMAND ${SPIN_RWLOCK_GZIP} -9nf ${copy}
    DEPENDS ${page}
    COMMENT "Compressing the manual page ${name}"
    VERBATIM)
  add_custom_target(spin_rwlock_manual_${name} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz OPTIONAL DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${component})
endfunction()
