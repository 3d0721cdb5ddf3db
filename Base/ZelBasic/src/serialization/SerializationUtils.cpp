/*
 * Finds the C++ type registered with Boost serialization under an export key.
 */
#include "ZelBasic/serialization/SerializationUtils.h"

#include <string>

#include <boost/serialization/extended_type_info.hpp>
#include <boost/serialization/extended_type_info_typeid.hpp>

#include "ZelBasic/NoSuchElementException.h"

namespace zel::serialization {

const std::type_info& SerializationUtils::lookupTypeInfo(const char* key)
{
    const boost::serialization::extended_type_info* eti =
        key == nullptr ? nullptr : boost::serialization::extended_type_info::find(key);
    // The cast gives null for a null pointer too, so a null key, an unknown key and a class whose
    // type information is not typeid-based all end in the same exception.
    const auto* typeidInfo = dynamic_cast<const boost::serialization::typeid_system::extended_type_info_typeid_0*>(eti);
    if (typeidInfo == nullptr) {
        const std::string message = std::string("Unable to lookup typeinfo from key: ") + (key != nullptr ? key : "");
        throw zel::exception::NoSuchElementException("SerializationUtils.cpp", 43, message.c_str());
    }
    return typeidInfo->get_typeid();
}

} // namespace zel::serialization
