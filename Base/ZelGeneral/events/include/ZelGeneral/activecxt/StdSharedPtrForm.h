// The serialized form of the messaging's std::shared_ptr members: exactly
// that of a boost::shared_ptr to the same object, so that both kinds of
// pointers in one archive share the archive's one shared-pointer
// bookkeeping (and an object written twice is read back once).
//
//     zel::messaging::saveShared(ar, m_sender);     // in save
//     zel::messaging::loadShared(ar, m_sender);     // in load
//
// A pointer read back holds the boost::shared_ptr the archive made, so
// every pointer read to one object shares its ownership.
#ifndef ZELGENERAL_ACTIVECXT_STDSHAREDPTRFORM_H
#define ZELGENERAL_ACTIVECXT_STDSHAREDPTRFORM_H

#include <memory>

#include <boost/serialization/shared_ptr.hpp>
#include <boost/shared_ptr.hpp>

namespace zel::messaging {

template <class Archive, class T>
void saveShared(Archive& ar, const std::shared_ptr<T>& pointer)
{
    const boost::shared_ptr<T> form(pointer.get(), [](T*) {});
    ar << form;
}

template <class Archive, class T>
void loadShared(Archive& ar, std::shared_ptr<T>& pointer)
{
    boost::shared_ptr<T> form;
    ar >> form;
    if (form) {
        pointer = std::shared_ptr<T>(form.get(), [form](T*) mutable { form.reset(); });
    } else {
        pointer.reset();
    }
}

} // namespace zel::messaging

#endif
