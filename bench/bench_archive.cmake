set(deps ZelBasic Boost::serialization)
