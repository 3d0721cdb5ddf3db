set(deps HelvikBase)
add_dependencies(${name} Trevo)
