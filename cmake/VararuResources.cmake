# Resources of the data build. Any CMakeLists.txt (data/<kind>/, games/<family>/) adds a built
# file to a named archive, or as a loose file, with one call:
#
#   vararu_add_resource(ARCHIVE <file name> TYPE <1-4 chars> NUMBER <n> FILE <built file>
#                       [DEPENDS <target or file>...])
#   vararu_add_resource(LOOSE [FOLDER <folder>] TYPE <t> NUMBER <n> FILE <built file> [DEPENDS ...])
#   vararu_add_resource(LOOSE FOLDER <folder> NAME <file name> FILE <built file> [DEPENDS ...])
#
# An archive is packed once from every call that names it (ZIP for names ending in .zip or .pod,
# .prf otherwise) into the program folder, after every content folder was read; it is repacked only
# when one of its files changes. A loose file is copied to <program folder>/<folder>/<n>.<TYPE>
# (folder "resource" by default; the type without its trailing blanks, upper case), or, for a file
# the program opens by its own name (the dictionary files of data\), to <folder>/<name> there.
function(vararu_add_resource)
  if(NOT VARARU_DATA)
    return()
  endif()
  cmake_parse_arguments(R "LOOSE" "ARCHIVE;FOLDER;TYPE;NUMBER;FILE;NAME" "DEPENDS" ${ARGN})
  if(R_LOOSE AND R_NAME)
    if(NOT R_FOLDER OR NOT R_FILE OR NOT R_NAME MATCHES "^[A-Za-z0-9_.-]+$")
      message(FATAL_ERROR "vararu_add_resource: a NAME needs a FOLDER, a FILE and a plain file name")
    endif()
    get_filename_component(file "${R_FILE}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
    set(output ${VARARU_GAME_DIR}/${R_FOLDER}/${R_NAME})
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VARARU_GAME_DIR}/${R_FOLDER}
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${output}
      DEPENDS ${file} ${R_DEPENDS}
      COMMENT "Loose file ${R_FOLDER}/${R_NAME}")
    string(MAKE_C_IDENTIFIER "${R_FOLDER}_${R_NAME}" loose_id)
    add_custom_target(vararu_loose_${loose_id} ALL DEPENDS ${output})
    return()
  endif()
  if(NOT R_TYPE OR NOT R_NUMBER OR NOT R_FILE OR (NOT R_ARCHIVE AND NOT R_LOOSE))
    message(FATAL_ERROR "vararu_add_resource: ARCHIVE or LOOSE, TYPE, NUMBER and FILE are needed")
  endif()
  string(LENGTH "${R_TYPE}" type_length)
  if(type_length GREATER 4 OR NOT R_NUMBER MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "vararu_add_resource: bad type '${R_TYPE}' or number '${R_NUMBER}'")
  endif()
  string(TOUPPER "${R_TYPE}" type)
  string(STRIP "${type}" type)
  get_filename_component(file "${R_FILE}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})

  if(R_LOOSE)
    if(NOT R_FOLDER)
      set(R_FOLDER resource)
    endif()
    set(output ${VARARU_GAME_DIR}/${R_FOLDER}/${R_NUMBER}.${type})
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VARARU_GAME_DIR}/${R_FOLDER}
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${output}
      DEPENDS ${file} ${R_DEPENDS}
      COMMENT "Loose resource ${R_FOLDER}/${R_NUMBER}.${type}")
    add_custom_target(vararu_loose_${type}_${R_NUMBER} ALL DEPENDS ${output})
    return()
  endif()

  string(MAKE_C_IDENTIFIER "${R_ARCHIVE}" archive_id)
  # The target in the calling folder is what gives the file's own rule to the build.
  set(target vararu_res_${archive_id}_${type}_${R_NUMBER})
  if(TARGET ${target})
    message(FATAL_ERROR "vararu_add_resource: ${R_NUMBER}.${type} is added to ${R_ARCHIVE} twice")
  endif()
  add_custom_target(${target} DEPENDS ${file} ${R_DEPENDS})
  vararu_declare_archive(${R_ARCHIVE})
  set_property(GLOBAL APPEND PROPERTY VARARU_ARCHIVE_${archive_id}_LINES "${type} ${R_NUMBER} ${file}")
  set_property(GLOBAL APPEND PROPERTY VARARU_ARCHIVE_${archive_id}_FILES ${file})
  set_property(GLOBAL APPEND PROPERTY VARARU_ARCHIVE_${archive_id}_TARGETS ${target})
endfunction()

# Sound effects: every <number>.sfx recipe of a folder, rendered by soundtool, is the 'WAV '
# resource <number> of the archive:
#
#   vararu_add_effects(<recipe folder> ARCHIVE <file name>)
function(vararu_add_effects folder)
  cmake_parse_arguments(E "" "ARCHIVE" "" ${ARGN})
  file(GLOB recipes CONFIGURE_DEPENDS ${folder}/[1-9]*.sfx)
  foreach(recipe ${recipes})
    get_filename_component(number ${recipe} NAME_WE)
    set(wave ${CMAKE_CURRENT_BINARY_DIR}/${number}.wav)
    add_custom_command(OUTPUT ${wave}
      COMMAND soundtool effect ${recipe} ${wave}
      DEPENDS ${recipe} soundtool
      COMMENT "Effect ${number}"
      VERBATIM)
    vararu_add_resource(ARCHIVE ${E_ARCHIVE} TYPE WAV NUMBER ${number} FILE ${wave})
  endforeach()
endfunction()

# A set of pictures that one drawing tool makes in one run ("<tool> make <folder>" writes
# <folder>/<number>.TEX for each number), every one added to the archive:
#
#   vararu_add_picture_set(<target name> TOOL <tool target> ARCHIVE <file name> NUMBERS <n>...)
function(vararu_add_picture_set name)
  cmake_parse_arguments(P "" "TOOL;ARCHIVE" "NUMBERS" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/pictures)
  set(pictures "")
  foreach(number ${P_NUMBERS})
    list(APPEND pictures ${out}/${number}.TEX)
  endforeach()
  add_custom_command(OUTPUT ${pictures}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND $<TARGET_FILE:${P_TOOL}> make ${out}
    DEPENDS ${P_TOOL}
    COMMENT "Pictures of ${P_TOOL}")
  add_custom_target(${name} DEPENDS ${pictures})
  foreach(number ${P_NUMBERS})
    vararu_add_resource(ARCHIVE ${P_ARCHIVE} TYPE TEX NUMBER ${number} FILE ${out}/${number}.TEX
                        DEPENDS ${name})
  endforeach()
endfunction()

# Names an archive of the program folder, so that it is made even while nothing is in it yet.
function(vararu_declare_archive name)
  get_property(archives GLOBAL PROPERTY VARARU_ARCHIVES)
  if(NOT name IN_LIST archives)
    set_property(GLOBAL APPEND PROPERTY VARARU_ARCHIVES ${name})
  endif()
endfunction()

# Called once by data/CMakeLists.txt after every content folder: one packing rule per archive.
function(vararu_pack_archives)
  get_property(archives GLOBAL PROPERTY VARARU_ARCHIVES)
  foreach(name ${archives})
    string(MAKE_C_IDENTIFIER "${name}" archive_id)
    get_property(lines GLOBAL PROPERTY VARARU_ARCHIVE_${archive_id}_LINES)
    get_property(files GLOBAL PROPERTY VARARU_ARCHIVE_${archive_id}_FILES)
    get_property(targets GLOBAL PROPERTY VARARU_ARCHIVE_${archive_id}_TARGETS)
    set(list_file ${CMAKE_BINARY_DIR}/data/archives/${name}.list)
    string(REPLACE ";" "\n" content "${lines}")
    # Written only when its content changes, so a reconfigure alone repacks nothing.
    file(GENERATE OUTPUT ${list_file} CONTENT "${content}\n")
    set(output ${VARARU_GAME_DIR}/${name})
    add_custom_command(OUTPUT ${output}
      COMMAND $<TARGET_FILE:prfpack> pack ${output} ${list_file}
      DEPENDS prfpack ${list_file} ${files}
      COMMENT "Archive ${name}")
    add_custom_target(vararu_archive_${archive_id} ALL DEPENDS ${output})
    if(targets)
      add_dependencies(vararu_archive_${archive_id} ${targets})
    endif()
  endforeach()
endfunction()
