set(deps QuorNet)
