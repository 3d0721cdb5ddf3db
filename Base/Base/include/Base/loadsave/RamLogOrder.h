// serveRamLogOrder: the answer to a load/save order on a log that is saved
// to RAM files, as the assert, automatic and developer log processes give it.
// Command 1 saves the log to the order's target file (answer 1), 3 removes
// that file (0), 4 clears the log (0). A target that is not a RAM file is a
// failed check; it, a failed save or removal and any other command answer
// kNoResult.
#ifndef BASE_LOADSAVE_RAMLOGORDER_H
#define BASE_LOADSAVE_RAMLOGORDER_H

#include <cstdint>
#include <functional>

class LoadSaveMail;
class ZelRamFile;

std::int32_t serveRamLogOrder(const LoadSaveMail& order, const std::function<bool(ZelRamFile& file)>& save,
                              const std::function<void()>& clear);

// An order whose command is none of 1, 3 and 4 is a failed check reported at
// the caller's file and line.
void checkRamLogCommand(const LoadSaveMail& order, const char* file, std::int32_t line);

#endif
