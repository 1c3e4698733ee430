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
