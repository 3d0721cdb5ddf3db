set(deps ZelGeneral)
set(framework_main ON)
