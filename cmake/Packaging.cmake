# Installation as a normal Linux program (cmake --install) and its Debian package (cpack).
#
#   bin/                         trx5500module, trxsim, trx5500module-demo
#   lib/trx5500module/           the viewer programs MIB, IFMib, EthernetLike, Rmon, Bridge
#   share/trx5500module/         help/ (the help pages), trx5504l.snmprec + .rules for trxsim
#   share/applications/          trx5500module.desktop (starts the demo)
#   share/icons/hicolor/         the icon, scalable and as PNG from 16 to 256 pixels
#   share/doc/trx5500module/     README.md, copyright
#   share/man/man1/              trx5500module, trx5500module-demo, trxsim, trxviewer and
#                                the five viewer names (links to trxviewer.1)
#   /etc/trx5500module.ini       the settings store (prefix/etc below another prefix than
#                                /usr); a conffile of the package
#
# The programs find their parts relative to their own folder (src/platform/InstallLayout),
# so the paths below are handed to them as paths relative to bin/: an installation works
# under any prefix, and so does a package unpacked into any folder.
include(GNUInstallDirs)

set(TRX_INSTALL_VIEWERDIR "lib/trx5500module" CACHE STRING "Folder of the viewer programs, below the prefix")
set(TRX_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/trx5500module" CACHE STRING "Folder of help pages and device profile, below the prefix")

function(trx_from_bin out dir)
  if(IS_ABSOLUTE "${dir}")
    set(full "${dir}")
  else()
    set(full "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  file(RELATIVE_PATH rel "${CMAKE_INSTALL_FULL_BINDIR}" "${full}")
  set(${out} "${rel}" PARENT_SCOPE)
endfunction()
trx_from_bin(TRX_VIEWER_FROM_BIN "${TRX_INSTALL_VIEWERDIR}")
trx_from_bin(TRX_DATA_FROM_BIN "${TRX_INSTALL_DATADIR}")
trx_from_bin(TRX_CONFIG_FROM_BIN "${CMAKE_INSTALL_FULL_SYSCONFDIR}")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/InstallLayout.cpp
  DIRECTORY ${CMAKE_SOURCE_DIR}/src/platform
  APPEND PROPERTY COMPILE_DEFINITIONS
    TRX_VIEWER_DIR_FROM_BIN="${TRX_VIEWER_FROM_BIN}"
    TRX_DATA_DIR_FROM_BIN="${TRX_DATA_FROM_BIN}"
    TRX_CONFIG_DIR_FROM_BIN="${TRX_CONFIG_FROM_BIN}")

# Programs
install(TARGETS trx5500module trxsim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${CMAKE_SOURCE_DIR}/resources/linux/trx5500module-demo DESTINATION ${CMAKE_INSTALL_BINDIR})

# The viewer program, and the five names the module starts it by as symbolic links to it.
if(TARGET trxviewer)
  install(TARGETS trxviewer RUNTIME DESTINATION ${TRX_INSTALL_VIEWERDIR})
  install(CODE "
    set(dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TRX_INSTALL_VIEWERDIR}\")
    if(IS_ABSOLUTE \"${TRX_INSTALL_VIEWERDIR}\")
      set(dir \"\$ENV{DESTDIR}${TRX_INSTALL_VIEWERDIR}\")
    endif()
    foreach(name ${TRX_VIEWER_NAMES})
      message(STATUS \"Installing: \${dir}/\${name} -> trxviewer\")
      file(REMOVE \"\${dir}/\${name}\")
      file(CREATE_LINK trxviewer \"\${dir}/\${name}\" SYMBOLIC)
    endforeach()
  ")
endif()

# Data: help pages and the device profile that trxsim serves by default
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/help/ DESTINATION ${TRX_INSTALL_DATADIR}/help)
install(FILES ${TRX_PROFILE} ${CMAKE_BINARY_DIR}/bin/trx5504l.rules DESTINATION ${TRX_INSTALL_DATADIR})

# Desktop entry and icon
install(FILES ${CMAKE_SOURCE_DIR}/resources/linux/trx5500module.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/trx5500module.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
if(TARGET trx_icons)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/resources/linux/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The settings store: shipped, so that the package owns it (dpkg keeps a changed one on
# upgrade and removes it on purge) and the module finds its key instead of creating the file.
set(TRX_SETTINGS_INSTALLED "${CMAKE_INSTALL_FULL_SYSCONFDIR}/trx5500module.ini")
install(FILES ${CMAKE_SOURCE_DIR}/resources/linux/trx5500module.ini DESTINATION ${CMAKE_INSTALL_FULL_SYSCONFDIR})
set(TRX_CONFFILES ${CMAKE_BINARY_DIR}/package/conffiles)
file(WRITE ${TRX_CONFFILES} "${TRX_SETTINGS_INSTALLED}\n")

# Manual pages, compressed as Debian wants them; the viewer names and the demo share a page.
set(TRX_MAN_PAGES trx5500module trxsim trxviewer)
set(TRX_MAN_GZ)
foreach(page IN LISTS TRX_MAN_PAGES)
  set(out ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "gzip -9n -c '${CMAKE_SOURCE_DIR}/resources/linux/man/${page}.1' > '${out}'"
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/linux/man/${page}.1
    VERBATIM)
  list(APPEND TRX_MAN_GZ ${out})
endforeach()
add_custom_target(trx_man ALL DEPENDS ${TRX_MAN_GZ})
install(FILES ${TRX_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(CODE "
  set(dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1\")
  foreach(pair trx5500module-demo:trx5500module MIB:trxviewer IFMib:trxviewer EthernetLike:trxviewer Rmon:trxviewer Bridge:trxviewer)
    string(REPLACE \":\" \";\" parts \"\${pair}\")
    list(GET parts 0 name)
    list(GET parts 1 target)
    message(STATUS \"Installing: \${dir}/\${name}.1.gz -> \${target}.1.gz\")
    file(REMOVE \"\${dir}/\${name}.1.gz\")
    file(CREATE_LINK \${target}.1.gz \"\${dir}/\${name}.1.gz\" SYMBOLIC)
  endforeach()
")

# Debian package: exactly the installation above under the configured prefix (configure
# with -DCMAKE_INSTALL_PREFIX=/usr for a package; README, "Installation and package").
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trx5500module)
set(CPACK_PACKAGE_VENDOR "Kelvane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "TRX-5500-04L switch management module")
set(CPACK_PACKAGE_DESCRIPTION
  "Shows the front panel of a TRX-5500-04L family switch with live port LEDs and reads and changes its settings over SNMP v1, v2c and v3. Includes trxsim, a simulated TRX-5504L for demonstrations.")
set(CPACK_PACKAGE_CONTACT "TRX-5500-04L module maintainers <trx5500module@example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
# Library dependencies are worked out from the binaries by dpkg-shlibdeps; Qt's platform
# plugins are loaded at run time, so no binary names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${TRX_CONFFILES})
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
