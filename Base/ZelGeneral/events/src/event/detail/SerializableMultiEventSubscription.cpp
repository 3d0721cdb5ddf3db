#include "ZelGeneral/event/detail/SerializableMultiEventSubscription.h"

#include "ZelBasic/NoSuchElementException.h"
#include "ZelBasic/UnregisteredTypeException.h"
#include "ZelBasic/serialization/SerializationUtils.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::detail::SerializableMultiEventSubscription)

namespace zel::events::detail {

void SerializableMultiEventSubscription::resolveKeys()
{
    std::size_t resolved = 0;
    for (const std::string& key : m_keys) {
        try {
            m_impl.addType(zel::serialization::SerializationUtils::lookupTypeInfo(key.c_str()));
            ++resolved;
        } catch (const zel::exception::NoSuchElementException&) {
            // A type this process does not have; the subscription matches
            // the others.
        }
    }
    if (resolved == 0) {
        std::string text = "None of the subscribed types was registered. List of guids: ";
        for (const std::string& key : m_keys) {
            text += key;
        }
        throw zel::exception::UnregisteredTypeException(__FILE__, __LINE__, text.c_str());
    }
}

} // namespace zel::events::detail
