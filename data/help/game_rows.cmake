# Reads the game table's rows for the help: "<number>|<help title>" a row, in table order, from each
# row's `.number = <n>, .helpTitle = "<title>"`.
function(vararu_read_game_rows table out)
  file(READ ${table} text)
  string(REGEX MATCHALL "\\.number = [0-9]+,[ \t\r\n]*\\.helpTitle = \"[^\"]+\"" found "${text}")
  set(rows "")
  foreach(row ${found})
    string(REGEX REPLACE "^\\.number = ([0-9]+),[ \t\r\n]*\\.helpTitle = \"([^\"]+)\"$" "\\1|\\2"
           row "${row}")
    list(APPEND rows "${row}")
  endforeach()
  set(${out} ${rows} PARENT_SCOPE)
endfunction()

# The games in the order the main screen shows them: the word games, the mahjong games, the arcade
# and puzzle games, then Solitaire Arcade in its own column. The help's game topics follow it.
set(VARARU_MAIN_SCREEN_ORDER
  3305000 3302000 3307000 3304000
  3005000 3005003 3005002 3604000 3605000
  3601000 3602000 3602001 3014000 3607000 3603000
  3606000)

# The rows of the game table in the main screen's order; a row the order lacks fails the build.
function(vararu_main_screen_rows rows out)
  set(ordered "")
  foreach(number ${VARARU_MAIN_SCREEN_ORDER})
    foreach(row ${rows})
      if(row MATCHES "^${number}\\|")
        list(APPEND ordered "${row}")
      endif()
    endforeach()
  endforeach()
  list(LENGTH rows count)
  list(LENGTH ordered placed)
  if(NOT count EQUAL placed)
    message(FATAL_ERROR "data/help/game_rows.cmake: the main screen's order lacks a game of the table")
  endif()
  set(${out} ${ordered} PARENT_SCOPE)
endfunction()
