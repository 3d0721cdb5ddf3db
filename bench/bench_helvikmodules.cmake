set(deps HelvikBase)
add_dependencies(${name} Trevo)
set(framework_main ON)
