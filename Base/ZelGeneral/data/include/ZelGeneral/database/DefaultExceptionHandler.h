// DefaultExceptionHandler: the exception handler of every thread body whose
// owner gave none, once the program installed it as the
// defaultExceptionHandler (installDataHooks). For a thread that died with
// catching on it
//   1. writes the crash-dump marker,
//   2. sends a DisableOutputMail (500 ms) to the output owner, when one is
//      named,
//   3. publishes a DeadThreadEvent through the local dispatcher of the
//      system event registry; a registry that cannot be had (not yet
//      initialized, or failing to build) is reported as a failed check
//      and the report goes on,
//   4. delivers a DeadThreadMail to every subscriber of -26 but the dead
//      thread (retrying every 100 ms until all took it),
//   5. sets the configuration id to 12,
// and then reports the exception's text, the thread name and its ident text
// as three failed checks (source DefaultExceptionHandler).
#ifndef ZELGENERAL_DATABASE_DEFAULTEXCEPTIONHANDLER_H
#define ZELGENERAL_DATABASE_DEFAULTEXCEPTIONHANDLER_H

#include "ZelGeneral/exception/IExceptionHandler.h"

namespace zel::exception {

class DefaultExceptionHandler : public IExceptionHandler {
public:
    // The program's handler; it has no data and lives to the end.
    static DefaultExceptionHandler& instance();

    void handle(const ThreadInfo& thread, const std::exception& exception) override;
    void handle(const ThreadInfo& thread) override;

private:
    void reportDeadThread(const ThreadInfo& thread);
};

} // namespace zel::exception

#endif
