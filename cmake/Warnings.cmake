# Compiler warnings for the project's own targets; third-party headers come in as
# system includes, so their warnings never break the build.
function(keyferry_warnings target)
  if(MSVC)
    # Sources are UTF-8 (layout names, dead keys); MSVC reads the system code page otherwise.
    target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8)
    if(KEYFERRY_WERROR)
      target_compile_options(${target} PRIVATE /WX)
    endif()
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
                               QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                         -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
                         -Wunused -Woverloaded-virtual -Wconversion -Wsign-conversion
                         -Wdouble-promotion -Wformat=2
                         -Wimplicit-fallthrough)
  if(KEYFERRY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
                             QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()
