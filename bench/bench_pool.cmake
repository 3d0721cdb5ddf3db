set(deps ZelBasic)
