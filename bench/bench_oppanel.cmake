set(deps HelvikRig GfxTestSupport)
