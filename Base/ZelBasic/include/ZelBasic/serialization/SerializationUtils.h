// SerializationUtils: look-ups in the registry of exported classes.
#ifndef ZELBASIC_SERIALIZATION_SERIALIZATIONUTILS_H
#define ZELBASIC_SERIALIZATION_SERIALIZATIONUTILS_H

#include <typeinfo>

namespace zel::serialization {

class SerializationUtils {
public:
    // The type of the class exported under the key. Throws
    // zel::exception::NoSuchElementException "Unable to lookup typeinfo from
    // key: <key>" when no class is exported under it.
    static const std::type_info& lookupTypeInfo(const char* key);
};

} // namespace zel::serialization

#endif
