set(deps GfxTestSupport)
