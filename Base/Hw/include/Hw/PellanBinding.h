// The run-time binding of the simulated serial-line library (libPellan.so),
// which assigns virtual serial ports to the lines of a module.
//
// - initialize loads the library from the program's folder while it is not
//   loaded (failure: -1), resolves Pellan_initialize and Pellan_getPort
//   (the framework never asks for the number of pairs), and returns the result of Pellan_initialize (-1 when
//   that entry is missing). Once the library is loaded, later calls return
//   that first result at once without calling the library again.
// - getPort is true when the library filled in the port name (always
//   zero-terminated afterwards); false without the entry or the library.
//
// The binding is made on the start-up thread before the lines' tasks run.
#ifndef HW_PELLANBINDING_H
#define HW_PELLANBINDING_H

#include <pellan/Pellan.h>

#include <cstdint>
#include <mutex>
#include <string>

class PellanBinding {
public:
    // The process-wide binding of "libPellan.so".
    static PellanBinding& instance();

    // A binding of the library of this file name, loaded at the first
    // initialize.
    explicit PellanBinding(const char* libraryFileName);

    PellanBinding(const PellanBinding&) = delete;
    PellanBinding& operator=(const PellanBinding&) = delete;

    std::int32_t initialize(const char* connectionFile);
    bool getPort(PellanPortRequest& request);

private:
    const std::string m_libraryFileName;
    std::mutex m_mutex;
    bool m_loaded;
    std::int32_t m_initializeResult;
    PellanInitializeFn m_initialize;
    PellanGetPortFn m_getPort;
};

#endif
