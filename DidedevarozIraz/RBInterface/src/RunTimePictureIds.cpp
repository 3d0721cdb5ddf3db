/*
 * Hands out increasing picture ids, starting just past the base pictures.
 */
#include "RBInterface/RunTimePictureIds.h"

#include <atomic>

#include "RBInterface/SymbolIds.h"

std::int32_t takeRunTimePictureId()
{
    static std::atomic<std::int32_t> next{BasePictureBase + BasePictureCount};
    return next.fetch_add(1);
}
