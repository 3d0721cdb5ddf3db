set(deps EvrHandler)
set(framework_main ON)
