# Run by CPack on the staged tree before it is packed: the manual pages gzipped, and the
# copyright file, the gzipped changelog and the gzipped README with its pictures put in
# /usr/share/doc/vellumcraft, as Debian wants them in a package (a plain `cmake --install` has
# none of this).
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${root}/bin")
  message(FATAL_ERROR "no staged program under ${root}")
endif()

file(GLOB_RECURSE pages "${root}/share/man/*.[1-9]")
foreach(page ${pages})
  execute_process(COMMAND gzip -9 -n -f "${page}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${page}")
  endif()
endforeach()

set(docs "${root}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${docs}")
file(COPY "${CPACK_VELLUMCRAFT_PACKAGING_DIR}/copyright" DESTINATION "${docs}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
execute_process(COMMAND gzip -9 -n -c "${CPACK_VELLUMCRAFT_PACKAGING_DIR}/changelog"
                OUTPUT_FILE "${docs}/changelog.gz" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on the changelog")
endif()
file(CHMOD "${docs}/changelog.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# The README with its pictures in pictures/ beside it, its links made to look there; gzipped,
# as Debian does for documentation over 4 kB.
file(READ "${CPACK_VELLUMCRAFT_SOURCE_DIR}/README.md" readme)
string(REPLACE "](doc/pictures/" "](pictures/" readme "${readme}")
file(WRITE "${docs}/README.md" "${readme}")
execute_process(COMMAND gzip -9 -n -f "${docs}/README.md" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on the README")
endif()
file(CHMOD "${docs}/README.md.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(GLOB pictures "${CPACK_VELLUMCRAFT_SOURCE_DIR}/doc/pictures/*.png")
file(MAKE_DIRECTORY "${docs}/pictures")
file(COPY ${pictures} DESTINATION "${docs}/pictures"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
