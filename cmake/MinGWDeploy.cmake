# The MinGW build's installs: keyferry.exe and generate_qmap.exe with every DLL
# they load and the Qt plugins the window needs, all in bin/.
#
# Qt 6.4 has no deployment script for Windows, and CMake resolves no runtime
# dependencies at configure time when cross-compiling. So the install follows
# the programs' import tables itself (the MinGW objdump), through the folders
# of the libraries they were linked with, where every DLL they load lives
# (Qt's, libssh's, OpenSSL's, QtKeychain's, the MinGW runtime's). What is not
# found there is Windows' own.

# The window's platform, its style, and the reader of icon.ico (the window's icon).
set(KEYFERRY_QT_PLUGINS platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qico.dll)
foreach(plugin IN LISTS KEYFERRY_QT_PLUGINS)
  get_filename_component(folder ${plugin} DIRECTORY)
  install(FILES ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${plugin} DESTINATION bin/${folder})
endforeach()

# The SDK keeps its DLLs in bin/, beside lib/ where the import libraries are.
get_filename_component(dll_dir ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ABSOLUTE)
string(CONFIGURE [[
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "@CMAKE_OBJDUMP@")
  set(bin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  file(GLOB plugins "${bin}/*/*.dll")
  file(GET_RUNTIME_DEPENDENCIES
       EXECUTABLES "${bin}/keyferry.exe" "${bin}/generate_qmap.exe"
       LIBRARIES ${plugins}
       DIRECTORIES "@dll_dir@"
       RESOLVED_DEPENDENCIES_VAR dlls
       UNRESOLVED_DEPENDENCIES_VAR windows_dlls)
  file(INSTALL ${dlls} DESTINATION "${bin}")
]] deploy_code @ONLY)
install(CODE "${deploy_code}")
