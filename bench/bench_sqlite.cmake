set(deps ZelGeneral SQLite::SQLite3)
set(framework_main ON)
