// The disk folders of a target that reads its input as a file on the disks
// (support/FuzzDisks.cpp among its sources, ZelGeneralFilesTestSupport
// among its support): one set for the whole run, made at the first call and
// removed when the program ends.
#ifndef KALDER_FUZZ_FUZZDISKS_H
#define KALDER_FUZZ_FUZZDISKS_H

class TestDisks;

namespace fuzz {

TestDisks& disks();

}  // namespace fuzz

#endif
