# dorq_include_root(<target> <scope> <base> <entry>...)
# Gives <target> an include root (with <scope> PUBLIC, PRIVATE or INTERFACE) that
# holds only the given entries of <base>, each a folder or a file relative to it,
# as links under the same relative name. Sources keep their spelling
# ("presets/preset_file.h"), and an include of anything not listed is not found:
# the compiler stops with "No such file or directory".
#
# The root's name carries a hash of its entries, so an entry dropped from the list
# is gone from the build at once instead of lingering in an old root.
function(dorq_include_root target scope base)
  set(entries ${ARGN})
  string(SHA1 digest "${base};${entries}")
  string(SUBSTRING ${digest} 0 12 digest)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${target}-${digest})
  foreach(entry ${entries})
    if(NOT EXISTS ${base}/${entry})
      message(FATAL_ERROR "Include root of ${target}: ${base}/${entry} does not exist")
    endif()
    get_filename_component(parent ${root}/${entry} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${base}/${entry} ${root}/${entry} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
