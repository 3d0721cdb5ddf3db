// rb::diagnostics::IPipeLoaderDiagnostics: the pipe loader's cyclic
// supervision. The machine implements it.
#ifndef DIAGNOSTICS_MACHINE_IPIPELOADERDIAGNOSTICS_H
#define DIAGNOSTICS_MACHINE_IPIPELOADERDIAGNOSTICS_H

namespace rb::diagnostics {

class IPipeLoaderDiagnostics {
public:
    virtual bool update() = 0;

protected:
    ~IPipeLoaderDiagnostics() = default;
};

} // namespace rb::diagnostics

#endif
