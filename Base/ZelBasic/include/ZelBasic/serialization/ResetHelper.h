// ResetHelper<T>: the IResetHelper for one pointee type. Loading a
// boost::shared_ptr<T> by hand:
//
//     T* raw = nullptr;
//     ar >> raw;
//     zel::serialization::ResetHelper<T> helper(sp, raw);
//     ar.reset(helper);          // sp now owns raw, shared with earlier loads
//
// A null raw pointer leaves the shared pointer empty. Lives on the stack for
// one load.
#ifndef ZELBASIC_SERIALIZATION_RESETHELPER_H
#define ZELBASIC_SERIALIZATION_RESETHELPER_H

#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/shared_ptr_helper.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelBasic/serialization/IResetHelper.h"

namespace zel::serialization {

template <class T>
class ResetHelper : public IResetHelper {
public:
    ResetHelper(boost::shared_ptr<T>& sharedPointer, T* rawPointer)
        : m_sharedPointer(sharedPointer), m_rawPointer(rawPointer)
    {
    }

    void resetPointer(SharedPtrBookkeeping& bookkeeping) override
    {
        bookkeeping.reset(m_sharedPointer, m_rawPointer);
    }

private:
    boost::shared_ptr<T>& m_sharedPointer;
    T* m_rawPointer;
};

} // namespace zel::serialization

#endif
