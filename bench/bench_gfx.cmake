set(deps Gfx GfxTestSupport)
