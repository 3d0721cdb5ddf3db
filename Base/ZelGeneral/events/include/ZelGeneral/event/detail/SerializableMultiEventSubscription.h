// zel::events::detail::SerializableMultiEventSubscription: the form of a
// subscription to several event types that can travel to other processes.
// It matches like MultiEventSubscriptionImpl and carries the export key of
// each type; only the keys are written.
//
//     SerializableMultiEventSubscription s;
//     s.addEventType<EvDrillStarted>();   // the class needs an export key
//
// Serialized form (class version 0, export key
// "{ea544c6a-4544-4a68-89fe-30fe4b3af713}", written through an
// IEventSubscription pointer): the keys as a vector of strings (count,
// item version 0, the strings). Reading resolves each key through the
// serialization registry and keeps the types of the keys this process
// knows; the others are kept as keys only. When no key resolves, reading
// throws zel::exception::UnregisteredTypeException "None of the subscribed
// types was registered. List of guids: " followed by every key.
#ifndef ZELGENERAL_EVENT_DETAIL_SERIALIZABLEMULTIEVENTSUBSCRIPTION_H
#define ZELGENERAL_EVENT_DETAIL_SERIALIZABLEMULTIEVENTSUBSCRIPTION_H

#include <string>
#include <typeinfo>
#include <vector>

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/event/AbstractEventSubscription.h"
#include "ZelGeneral/event/detail/MultiEventSubscriptionImpl.h"

namespace zel::events::detail {

class SerializableMultiEventSubscription : public AbstractEventSubscription {
public:
    SerializableMultiEventSubscription() = default;

    bool matches(const Event& event) override { return m_impl.matches(event); }

    // Appends T to the matched types and its export key to the keys.
    template <class T>
    void addEventType()
    {
        static_assert(boost::serialization::guid_defined<T>::value,
                      "an event type of a subscription that leaves the process needs an export key");
        m_impl.addType(typeid(T));
        m_keys.emplace_back(boost::serialization::guid<T>());
    }

    const std::vector<zel::util::TypeInfo>& getTypes() const { return m_impl.getTypes(); }
    const std::vector<std::string>& getKeys() const { return m_keys; }

private:
    friend class boost::serialization::access;

    template <class Archive>
    void save(Archive& ar, const unsigned int /*version*/) const
    {
        ar << boost::serialization::base_object<IEventSubscription>(*this);
        ar << m_keys;
    }

    template <class Archive>
    void load(Archive& ar, const unsigned int /*version*/)
    {
        ar >> boost::serialization::base_object<IEventSubscription>(*this);
        m_keys.clear();
        ar >> m_keys;
        resolveKeys();
    }

    BOOST_SERIALIZATION_SPLIT_MEMBER()

    // Adds the types of the known keys; throws when none is known.
    void resolveKeys();

    MultiEventSubscriptionImpl m_impl;
    std::vector<std::string> m_keys;
};

} // namespace zel::events::detail

BOOST_CLASS_EXPORT_KEY2(zel::events::detail::SerializableMultiEventSubscription,
                        "{ea544c6a-4544-4a68-89fe-30fe4b3af713}")

#endif
