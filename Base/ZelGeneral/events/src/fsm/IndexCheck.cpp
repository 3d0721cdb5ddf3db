/*
 * Throws an index failure that carries the rejected index, the lower bound 0 and the count.
 */
#include "ZelGeneral/fsm/detail/IndexCheck.h"

#include "ZelBasic/AssertionFailure.h"

namespace zel::fsm::detail {

void throwIndexOutOfBounds(const char* file, int line, unsigned int i, unsigned int count)
{
    throw zel::assert::AssertIndexWithinBoundsFailure<unsigned int>(file, line, "i", i, 0U, count);
}

} // namespace zel::fsm::detail
