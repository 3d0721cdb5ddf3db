// keepDamagedCopy: a copy of a file that failed its reading, kept beside it
// under the first free name of "<name>.damaged", "<name>.damaged2" ...
// "<name>.damaged99", before the program replaces or rewrites the file, so
// that what could not be read is never lost.
#ifndef HW_DAMAGEDFILECOPY_H
#define HW_DAMAGEDFILECOPY_H

#include <string>

namespace zel::hw {

// Copies the bytes of the open descriptor file (read from its start, its
// offset left alone) of the native path name; the copy's name, or empty
// with the reason (nothing is left behind then).
std::string keepDamagedCopy(const std::string& name, int file, std::string& reason);
// The same of a file that is not open.
std::string keepDamagedCopy(const std::string& name, std::string& reason);

} // namespace zel::hw

#endif
