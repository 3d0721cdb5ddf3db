set(deps ZelGeneral)
