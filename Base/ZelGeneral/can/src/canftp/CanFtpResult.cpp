#include "ZelGeneral/canftp/CanFtpResult.h"

namespace CanFtpResult {

std::int32_t fromOwnerAnswer(std::int32_t answer)
{
    switch (answer) {
    case 0:
        return kDone;
    case 5:
        return kFileError;
    case 6:
        return kDiskNotAvailable;
    case 7:
        return kNoOwner;
    default:
        return kFailed;
    }
}

} // namespace CanFtpResult
