# vdk_help(target chm_name source_dir): compiles the HTML Help project in source_dir (one
# .hhp naming chm_name as its compiled file) with chmcmd and places chm_name in dist/ beside
# the program; it is built with target and again whenever a source changes.
#
# The sources are UTF-8; the help viewer reads the contents, index and window title in the
# code page of the project's language, so everything is converted to Shift-JIS (CP932) first
# and the pages' charset declaration follows.

if(CMAKE_SCRIPT_MODE_FILE)
  # Script mode: -DSOURCE_DIR -DWORK_DIR -DCHM_NAME -DOUTPUT.
  find_program(ICONV iconv REQUIRED)
  find_program(CHMCMD chmcmd REQUIRED)
  file(REMOVE_RECURSE "${WORK_DIR}")
  file(MAKE_DIRECTORY "${WORK_DIR}")
  file(GLOB sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
  set(project "")
  foreach(name ${sources})
    if(name MATCHES "\\.(htm|html|hhc|hhk|hhp|css)$")
      file(READ "${SOURCE_DIR}/${name}" text)
      string(REPLACE "charset=utf-8" "charset=Shift_JIS" text "${text}")
      file(WRITE "${WORK_DIR}/${name}.utf8" "${text}")
      execute_process(COMMAND "${ICONV}" -f UTF-8 -t CP932 "${WORK_DIR}/${name}.utf8"
        OUTPUT_FILE "${WORK_DIR}/${name}" ERROR_VARIABLE err RESULT_VARIABLE rc)
      if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${SOURCE_DIR}/${name}: not convertible to Shift-JIS: ${err}")
      endif()
      file(REMOVE "${WORK_DIR}/${name}.utf8")
    else()
      file(COPY "${SOURCE_DIR}/${name}" DESTINATION "${WORK_DIR}")
    endif()
    if(name MATCHES "\\.hhp$")
      set(project "${name}")
    endif()
  endforeach()
  if(NOT project)
    message(FATAL_ERROR "${SOURCE_DIR}: no .hhp project")
  endif()
  # chmcmd talks even at verbosity 0; its words are shown only when it fails.
  execute_process(COMMAND "${CHMCMD}" --verbosity 0 "${project}"
    WORKING_DIRECTORY "${WORK_DIR}" OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK_DIR}/${CHM_NAME}")
    message(FATAL_ERROR "chmcmd ${project} did not write ${CHM_NAME}:\n${out}")
  endif()
  file(COPY_FILE "${WORK_DIR}/${CHM_NAME}" "${OUTPUT}")
  return()
endif()

function(vdk_help target chm_name source_dir)
  get_filename_component(source_dir "${source_dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  file(GLOB sources CONFIGURE_DEPENDS "${source_dir}/*")
  set(output "${VDK_DIST_DIR}/${chm_name}")
  add_custom_command(OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${VDK_DIST_DIR}"
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${source_dir}
      -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/${target}_help
      -DCHM_NAME=${chm_name} -DOUTPUT=${output}
      -P ${CMAKE_SOURCE_DIR}/cmake/Help.cmake
    DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/Help.cmake
    COMMENT "Compiling help ${chm_name}"
    VERBATIM)
  add_custom_target(${target}_help ALL DEPENDS "${output}")
  add_dependencies(${target} ${target}_help)
endfunction()
