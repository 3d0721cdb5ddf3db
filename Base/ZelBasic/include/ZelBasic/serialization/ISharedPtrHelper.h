// ISharedPtrHelper: the shared-pointer bookkeeping that loading needs, as
// the first base of IInputArchive.
#ifndef ZELBASIC_SERIALIZATION_ISHAREDPTRHELPER_H
#define ZELBASIC_SERIALIZATION_ISHAREDPTRHELPER_H

#include "ZelBasic/serialization/IResetHelper.h"

namespace zel::serialization {

class ISharedPtrHelper {
public:
    virtual ~ISharedPtrHelper() = default;
    // Calls helper.resetPointer with this archive's bookkeeping, which is
    // created on first use and freed with the archive.
    virtual void reset(IResetHelper& helper) = 0;
};

} // namespace zel::serialization

#endif
