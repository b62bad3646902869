# KEYFERRY_SANITIZE=address,undefined or thread instruments every target of the tree.
if(KEYFERRY_SANITIZE)
  set(_flags -fsanitize=${KEYFERRY_SANITIZE} -fno-omit-frame-pointer)
  if(KEYFERRY_SANITIZE MATCHES "undefined")
    list(APPEND _flags -fno-sanitize-recover=undefined)
  endif()
  add_compile_options(${_flags})
  add_link_options(${_flags})
endif()
