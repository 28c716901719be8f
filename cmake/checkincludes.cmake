# The include check: every #include of the sources and headers below the
# given folders names its file by its path from the source root (which each
# layer's include root allows or refuses) or by a name in its own folder or
# below it. An include that climbs out of its folder ("../") or names an
# absolute path reaches past the include roots, into any layer, and fails
# the build.
#
# cmake -DROOT=<source root> -DFOLDERS="app;core;..." -DSTAMP=<file> -P checkincludes.cmake
# writes STAMP when every include passes.
set(found "")
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(file ${files})
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
        set(path "${CMAKE_MATCH_1}")
        if(path MATCHES "(^|/)\\.\\.(/|$)" OR path MATCHES "^/")
          string(STRIP "${line}" line)
          list(APPEND found "${file}: ${line}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " lines)
  message(FATAL_ERROR "An include climbs out of its folder or names an absolute path; name the file by "
                      "its path from the source root instead, as its layer's include root allows:\n  ${lines}")
endif()
file(TOUCH ${STAMP})
