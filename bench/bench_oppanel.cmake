set(deps HelvikRig GfxTestSupport)
set(framework_main ON)
