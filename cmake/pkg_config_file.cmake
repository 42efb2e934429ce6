# install_pkg_config_file(TEMPLATE DESTINATION COMPONENT): configures TEMPLATE
# into ${PROJECT_NAME}.pc and installs it to DESTINATION in COMPONENT. The
# file finds its prefix from its own place (${pcfiledir}), so it stays right
# when the tree is installed with --prefix or DESTDIR; only absolute install
# folders are written as they are.
function(install_pkg_config_file template destination component)
  if(IS_ABSOLUTE "${destination}")
    set(PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
  else()
    file(RELATIVE_PATH up /prefix/${destination} /prefix)
    string(REGEX REPLACE "/$" "" up "${up}")
    set(PC_PREFIX "\${pcfiledir}/${up}")
  endif()
  if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
    set(PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
  else()
    set(PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
  endif()
  # Windows' WaitOnAddress (windows_platform.h).
  set(PC_SYSTEM_LIBS "")
  if(WIN32)
    set(PC_SYSTEM_LIBS " -lsynchronization")
  endif()
  configure_file(${template} ${CMAKE_CURRENT_BINARY_DIR}/${PROJECT_NAME}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${PROJECT_NAME}.pc DESTINATION ${destination}
    COMPONENT ${component})
endfunction()
