/*
 * A function-local static gives callers one set of folders, built on first use.
 */
#include "FuzzDisks.h"

#include "file/FileTestSupport.h"

namespace fuzz {

TestDisks& disks()
{
    static TestDisks folders;
    return folders;
}

}  // namespace fuzz
