// The serialization helpers (ZelBasicTest/ArchiveBytes.h) under the names
// the tests of events use.
#ifndef ZELGENERAL_TESTS_EVENT_ARCHIVEBYTES_H
#define ZELGENERAL_TESTS_EVENT_ARCHIVEBYTES_H

#include "ZelBasicTest/ArchiveBytes.h"

namespace eventtest {

using archivetest::bytes;
using archivetest::header;
using archivetest::hex;
using archivetest::kNoHeader;
using archivetest::loadedThrough;
using archivetest::read;
using archivetest::savedThrough;
using archivetest::text;
using archivetest::word;
using archivetest::write;

} // namespace eventtest

#endif
