set(deps HelvikRig)
