// IExceptionHandler: what a thread body calls when an exception escapes the
// thread's work and the thread's configuration says to catch it.
#ifndef ZELGENERAL_EXCEPTION_IEXCEPTIONHANDLER_H
#define ZELGENERAL_EXCEPTION_IEXCEPTIONHANDLER_H

#include <exception>

#include "ZelGeneral/exception/ThreadInfo.h"

namespace zel {
namespace exception {

class IExceptionHandler {
public:
    virtual void handle(const ThreadInfo& thread, const std::exception& exception) = 0;
    // An exception of unknown type.
    virtual void handle(const ThreadInfo& thread) = 0;

protected:
    ~IExceptionHandler() = default;
};

// The handler of the thread bodies whose owner gave none: the program's
// DefaultExceptionHandler, which installs itself when the program starts.
// Null while none is installed.
IExceptionHandler* defaultExceptionHandler();
void installDefaultExceptionHandler(IExceptionHandler* handler);

// In a catch block of a thread body: without a handler, writes the crash-dump
// marker and throws the exception on; with one, returns.
void rethrowWithoutHandler(const IExceptionHandler* handler);

} // namespace exception
} // namespace zel

#endif
