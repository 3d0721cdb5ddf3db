// IResetHelper: rebinds one shared pointer that an input archive has just
// loaded as a raw pointer, using the archive's shared-pointer bookkeeping, so
// that every shared pointer loaded for one object within one archive shares
// one owner group. ResetHelper (ResetHelper.h) implements it for one type.
#ifndef ZELBASIC_SERIALIZATION_IRESETHELPER_H
#define ZELBASIC_SERIALIZATION_IRESETHELPER_H

namespace boost {
template <class T>
class shared_ptr;
namespace serialization {
template <template <class T> class SPT>
class shared_ptr_helper;
} // namespace serialization
} // namespace boost

namespace zel::serialization {

// The shared-pointer bookkeeping of an input archive.
using SharedPtrBookkeeping = boost::serialization::shared_ptr_helper<boost::shared_ptr>;

class IResetHelper {
public:
    virtual ~IResetHelper() = default;
    virtual void resetPointer(SharedPtrBookkeeping& bookkeeping) = 0;
};

} // namespace zel::serialization

#endif
