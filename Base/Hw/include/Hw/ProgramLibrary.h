// Shared libraries that a program loads by file name at run time (the
// simulated bus and serial libraries). A library is looked for only in the
// folder of the program's own executable, never on a search path, and stays
// loaded until the program ends.
#ifndef HW_PROGRAMLIBRARY_H
#define HW_PROGRAMLIBRARY_H

#include <string>

namespace ProgramLibrary {

// The folder of the running executable (without a trailing '/'); empty when
// it cannot be found.
std::string programFolder();

// Loads the library of this file name from the program's folder: its handle,
// or null when it is not there or cannot be loaded. A name that is empty or
// holds a '/' is refused (null).
void* load(const char* fileName);

// The address of an entry of a loaded library; null when it has none (or
// for a null library).
void* resolve(void* library, const char* entryName);

} // namespace ProgramLibrary

#endif
