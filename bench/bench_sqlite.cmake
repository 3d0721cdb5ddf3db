set(deps ZelGeneral SQLite::SQLite3)
