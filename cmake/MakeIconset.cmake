# Names the scaled icons as macOS's iconutil wants them in an .iconset folder:
#   cmake -DSIZES=<scale_icon output> -DICONSET=<folder.iconset> -P MakeIconset.cmake
file(MAKE_DIRECTORY ${ICONSET})
foreach(pair IN ITEMS "16;16x16" "32;16x16@2x" "32;32x32" "64;32x32@2x" "128;128x128" "256;128x128@2x"
                      "256;256x256")
  list(GET pair 0 size)
  list(GET pair 1 name)
  file(COPY_FILE ${SIZES}/${size}x${size}/apps/keyferry.png ${ICONSET}/icon_${name}.png)
endforeach()
