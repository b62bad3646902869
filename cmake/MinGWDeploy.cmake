# The MinGW build's installs: keyferry.exe and generate_qmap.exe with every DLL
# they load and the Qt plugins the window needs, all in bin/.
#
# Qt 6.4 has no deployment script for Windows, and CMake resolves no runtime
# dependencies when cross-compiling. So the install follows the programs'
# import tables itself (the MinGW objdump) through the SDK's bin/, where every
# DLL they load lives: Qt's, libssh's, OpenSSL's, QtKeychain's and the MinGW
# runtime's.

# The window's platform, its style, and the reader of icon.ico (the window's icon).
set(KEYFERRY_QT_PLUGINS platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qico.dll)
foreach(plugin IN LISTS KEYFERRY_QT_PLUGINS)
  get_filename_component(folder ${plugin} DIRECTORY)
  install(FILES ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${plugin} DESTINATION bin/${folder})
endforeach()

# Every DLL of the SDK's bin/ that a program or plugin loads, and what those
# load in turn. Windows compares file names without regard to case, this file
# system does not (CMake's own resolver lower-cases the names, and finds
# Qt6Core.dll no more).
get_filename_component(dll_dir ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ABSOLUTE)
string(CONFIGURE [[
  set(dll_dir "@dll_dir@")
  file(GLOB available RELATIVE "${dll_dir}" "${dll_dir}/*.dll")
  foreach(dll IN LISTS available)
    string(TOLOWER "${dll}" key)
    set("sdk_${key}" "${dll}")
  endforeach()
  set(bin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  file(GLOB queue "${bin}/*.exe" "${bin}/*/*.dll")
  while(queue)
    list(POP_FRONT queue file)
    execute_process(COMMAND "@CMAKE_OBJDUMP@" -p "${file}" OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^
]+" imports "${headers}")
    foreach(import IN LISTS imports)
      string(REPLACE "DLL Name: " "" name "${import}")
      string(TOLOWER "${name}" key)
      # What the SDK has not is Windows' own.
      if(DEFINED "sdk_${key}" AND NOT DEFINED "copied_${key}")
        set("copied_${key}" TRUE)
        file(INSTALL "${dll_dir}/${sdk_${key}}" DESTINATION "${bin}")
        list(APPEND queue "${bin}/${sdk_${key}}")
        # The MinGW runtime comes with its debugging symbols (libstdc++ is 23 MB).
        if(CMAKE_INSTALL_DO_STRIP)
          execute_process(COMMAND "@CMAKE_STRIP@" --strip-unneeded "${bin}/${sdk_${key}}" COMMAND_ERROR_IS_FATAL ANY)
        endif()
      endif()
    endforeach()
  endwhile()
]] deploy_code @ONLY)
install(CODE "${deploy_code}")
