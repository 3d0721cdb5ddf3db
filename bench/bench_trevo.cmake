set(deps Trevo)
