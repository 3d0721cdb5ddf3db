set(deps Base)
