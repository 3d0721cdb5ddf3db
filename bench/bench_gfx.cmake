set(deps Gfx)
