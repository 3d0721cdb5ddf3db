set(deps Base SQLite::SQLite3)
