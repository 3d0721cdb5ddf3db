// IExceptionHandler: what a thread body calls when an exception escapes the
// thread's work and the thread's configuration says to catch it.
#ifndef ZELGENERAL_EXCEPTION_IEXCEPTIONHANDLER_H
#define ZELGENERAL_EXCEPTION_IEXCEPTIONHANDLER_H

#include <exception>
#include <functional>

#include "ZelGeneral/exception/ThreadInfo.h"

namespace zel::exception {

class IExceptionHandler {
public:
    virtual void handle(const ThreadInfo& thread, const std::exception& exception) = 0;
    // An exception of unknown type.
    virtual void handle(const ThreadInfo& thread) = 0;

protected:
    ~IExceptionHandler() = default;
};

// The handler of the thread bodies whose owner gave none: the program's
// DefaultExceptionHandler, installed at start-up before the first thread
// (installDataHooks of the data library). Null while none is installed.
IExceptionHandler* defaultExceptionHandler();
void installDefaultExceptionHandler(IExceptionHandler* handler);

// The work of a thread body, after the fault hook of the crash-dump marker
// is installed. With catchExceptions an exception that escapes the work goes
// to the handler (the default one when null, which then stays the
// thread's), with the thread's information; without a handler (a failed
// check "No exception handler installed"), and without catchExceptions, the
// crash-dump marker is written and the exception goes on.
void runThreadBody(bool catchExceptions, IExceptionHandler*& handler, const ThreadInfo& thread,
                   const std::function<void()>& work);

} // namespace zel::exception

#endif
