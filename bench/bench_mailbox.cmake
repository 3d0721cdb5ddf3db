set(deps Hw)
