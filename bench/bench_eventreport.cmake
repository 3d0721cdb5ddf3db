set(deps Base SQLite::SQLite3)
set(framework_main ON)
