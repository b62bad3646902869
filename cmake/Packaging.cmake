# Installers, made by CPack from the normal build (cmake --build build --target package):
#   Linux   a Debian package, with desktop entry, icon theme sizes and AppStream data;
#   Windows an NSIS installer with a Start-menu entry (docs/windows.md; the MinGW
#           build's is tested under Wine, the Visual Studio one is not);
#   macOS   an application bundle in a disk image (docs/macos.md, untested).

set(KEYFERRY_APP_ID io.github.keyferry.KeyFerry)
set(KEYFERRY_HOMEPAGE_URL "https://github.com/keyferry/keyferry" CACHE STRING
    "The project's home page, named in the package and its AppStream data")
set(KEYFERRY_MAINTAINER "KeyFerry developers <keyferry@users.noreply.github.com>" CACHE STRING
    "The package's maintainer, as 'Name <address>'")
set(KEYFERRY_LICENSE "not-yet-chosen" CACHE STRING "The license's short name for the package's copyright file")

set(CPACK_PACKAGE_NAME keyferry)
set(CPACK_PACKAGE_VENDOR "KeyFerry developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Set up a Bluetooth keyboard on a reMarkable Move")
set(CPACK_PACKAGE_HOMEPAGE_URL ${KEYFERRY_HOMEPAGE_URL})
set(CPACK_PACKAGE_INSTALL_DIRECTORY KeyFerry)
# The Start-menu entry (NSIS) and the application's name to the installers.
set(CPACK_PACKAGE_EXECUTABLES keyferry KeyFerry)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build.*/" "/\\\\.git/" "/\\\\.cache/")

if(UNIX AND NOT APPLE)
  set(linux_dir ${PROJECT_SOURCE_DIR}/packaging/linux)
  set(generated_dir ${CMAKE_BINARY_DIR}/packaging)

  # The icon theme's usual sizes, scaled from the 256-pixel icon.
  set(icon_sizes 16 22 24 32 48 64 128 256)
  set(icon_files)
  foreach(size IN LISTS icon_sizes)
    list(APPEND icon_files ${generated_dir}/hicolor/${size}x${size}/apps/${KEYFERRY_APP_ID}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${icon_files}
    COMMAND scale_icon ${PROJECT_SOURCE_DIR}/icon/icon.png ${generated_dir}/hicolor ${KEYFERRY_APP_ID} ${icon_sizes}
    DEPENDS scale_icon ${PROJECT_SOURCE_DIR}/icon/icon.png
    COMMENT "Scaling the icon for the icon theme")

  # Debian wants manual pages and changelogs compressed, without a time stamp.
  string(TIMESTAMP KEYFERRY_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
  configure_file(${linux_dir}/changelog.in ${generated_dir}/changelog @ONLY)
  configure_file(${linux_dir}/copyright.in ${generated_dir}/copyright @ONLY)
  string(TIMESTAMP KEYFERRY_RELEASE_DATE "%Y-%m-%d" UTC)
  configure_file(${linux_dir}/${KEYFERRY_APP_ID}.metainfo.xml.in ${generated_dir}/${KEYFERRY_APP_ID}.metainfo.xml
                 @ONLY)
  set(compressed_files)
  foreach(input IN ITEMS ${generated_dir}/changelog ${linux_dir}/man/keyferry.1 ${linux_dir}/man/generate_qmap.1)
    get_filename_component(name ${input} NAME)
    add_custom_command(
      OUTPUT ${generated_dir}/${name}.gz
      COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${input} ${generated_dir}/${name}.gz
      DEPENDS ${input}
      VERBATIM)
    list(APPEND compressed_files ${generated_dir}/${name}.gz)
  endforeach()
  add_custom_target(keyferry_desktop_files ALL DEPENDS ${icon_files} ${compressed_files})

  install(FILES ${linux_dir}/${KEYFERRY_APP_ID}.desktop DESTINATION share/applications)
  install(FILES ${generated_dir}/${KEYFERRY_APP_ID}.metainfo.xml DESTINATION share/metainfo)
  install(DIRECTORY ${generated_dir}/hicolor DESTINATION share/icons)
  install(FILES ${generated_dir}/keyferry.1.gz ${generated_dir}/generate_qmap.1.gz DESTINATION share/man/man1)
  install(FILES ${generated_dir}/copyright ${generated_dir}/changelog.gz DESTINATION share/doc/keyferry)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KEYFERRY_MAINTAINER})
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "KeyFerry connects to a reMarkable Move tablet over its USB cable and, over
SSH, pairs a Bluetooth keyboard with it (showing the passkey to type),
installs a service that reconnects the keyboard every time the tablet
starts, and switches the keyboard language among 25 layouts.")
  # Dependencies from the shared libraries the program links; QtKeychain
  # loads libsecret only at run time, so that one is named here.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsecret-1-0")
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-keyring")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

if(WIN32)
  # A window program: no console window opens beside it.
  set_target_properties(keyferry PROPERTIES WIN32_EXECUTABLE ON)
  # The program file's own icon, shown by Explorer, the Start menu and the taskbar.
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/keyferry.rc.in ${CMAKE_BINARY_DIR}/packaging/keyferry.rc
                 @ONLY)
  target_sources(keyferry PRIVATE ${CMAKE_BINARY_DIR}/packaging/keyferry.rc)
  if(MINGW)
    # The MinGW build (tested under Wine): the SDK's DLLs and Qt's plugins.
    include(${CMAKE_CURRENT_LIST_DIR}/MinGWDeploy.cmake)
  else()
    # Visual Studio with vcpkg (untested): Qt's own libraries and plugins
    # beside keyferry.exe, then the other DLLs it needs (libssh, QtKeychain
    # and theirs) from vcpkg's folder.
    qt_generate_deploy_app_script(TARGET keyferry OUTPUT_SCRIPT keyferry_deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
    install(SCRIPT ${keyferry_deploy_script})
    install(TARGETS keyferry RUNTIME_DEPENDENCIES
            PRE_EXCLUDE_REGEXES "api-ms-.*" "ext-ms-.*" "Qt6.*"
            POST_EXCLUDE_REGEXES ".*[Ss]ystem32/.*\\.dll"
            DIRECTORIES $<TARGET_FILE_DIR:keyferry>
            RUNTIME DESTINATION bin)
  endif()

  set(CPACK_GENERATOR NSIS)
  set(CPACK_NSIS_PACKAGE_NAME KeyFerry)
  set(CPACK_NSIS_DISPLAY_NAME KeyFerry)
  set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/icon/icon.ico)
  set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/icon/icon.ico)
  set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\keyferry.exe)
  set(CPACK_NSIS_URL_INFO_ABOUT ${KEYFERRY_HOMEPAGE_URL})
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  set(CPACK_NSIS_MUI_FINISHPAGE_RUN keyferry.exe)
  # Start menu: KeyFerry\KeyFerry.lnk (from CPACK_PACKAGE_EXECUTABLES).
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY KeyFerry)
  # CPack's uninstaller leaves the vendor's registry key behind, empty; so
  # the product's key goes first, then the vendor's if nothing else is in it
  # (CPack writes these into its configuration unescaped: escaped twice here).
  set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
      "DeleteRegKey SHCTX \\\"Software\\\\${CPACK_PACKAGE_VENDOR}\\\\KeyFerry\\\"
  DeleteRegKey /ifempty SHCTX \\\"Software\\\\${CPACK_PACKAGE_VENDOR}\\\"")
  # keyferry-0.1.0-win64.exe, itself a 64-bit program like the one it installs:
  # it writes to the 64-bit Program Files and registry without being redirected.
  set(CPACK_PACKAGE_FILE_NAME keyferry-${PROJECT_VERSION}-win64)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
endif()

if(APPLE)
  set(KEYFERRY_ICNS ${CMAKE_BINARY_DIR}/packaging/KeyFerry.icns)
  # iconutil turns an iconset folder of PNG sizes into the bundle's .icns.
  set(iconset ${CMAKE_BINARY_DIR}/packaging/KeyFerry.iconset)
  add_custom_command(
    OUTPUT ${KEYFERRY_ICNS}
    COMMAND scale_icon ${PROJECT_SOURCE_DIR}/icon/icon.png ${iconset}/sizes keyferry 16 32 64 128 256
    COMMAND ${CMAKE_COMMAND} -DSIZES=${iconset}/sizes -DICONSET=${iconset}
            -P ${PROJECT_SOURCE_DIR}/cmake/MakeIconset.cmake
    COMMAND iconutil -c icns -o ${KEYFERRY_ICNS} ${iconset}
    DEPENDS scale_icon ${PROJECT_SOURCE_DIR}/icon/icon.png
    COMMENT "Making the macOS icon")
  target_sources(keyferry PRIVATE ${KEYFERRY_ICNS})
  set_source_files_properties(${KEYFERRY_ICNS} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
  set_target_properties(keyferry PROPERTIES
    OUTPUT_NAME KeyFerry
    MACOSX_BUNDLE ON
    MACOSX_BUNDLE_BUNDLE_NAME KeyFerry
    MACOSX_BUNDLE_GUI_IDENTIFIER ${KEYFERRY_APP_ID}
    MACOSX_BUNDLE_ICON_FILE KeyFerry.icns
    MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
    MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
    MACOSX_BUNDLE_COPYRIGHT "The KeyFerry developers"
    MACOSX_BUNDLE_INFO_PLIST ${PROJECT_SOURCE_DIR}/packaging/macos/Info.plist.in)
  qt_generate_deploy_app_script(TARGET keyferry OUTPUT_SCRIPT keyferry_deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
  install(SCRIPT ${keyferry_deploy_script})
  set(CPACK_GENERATOR DragNDrop)
  set(CPACK_DMG_VOLUME_NAME KeyFerry)
endif()

# The keymap files come with every install, made by the installed generator
# in its own data folder (DESTDIR is CPack's staging folder). Last, so that on
# Windows the libraries it needs are already beside it.
# A cross build runs it under its emulator (Wine, in a prefix of the build's own
# unless WINEPREFIX names one).
if(NOT APPLE)
  set(run_generator)
  if(CMAKE_CROSSCOMPILING)
    set(run_generator "\"${CMAKE_CROSSCOMPILING_EMULATOR}\"")
    install(CODE "if(NOT DEFINED ENV{WINEPREFIX})
        set(ENV{WINEPREFIX} \"${CMAKE_BINARY_DIR}/wine-install\")
      endif()")
  endif()
  install(CODE "execute_process(
      COMMAND ${run_generator} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/$<TARGET_FILE_NAME:generate_qmap>\" --all
      OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)")
endif()

include(CPack)
