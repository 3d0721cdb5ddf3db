set(deps ZelBasic ZLIB::ZLIB)
