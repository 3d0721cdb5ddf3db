// rb::autoShutDown::IAutoShutDownStatusSymbol: the automatic shutdown's
// symbol on the operator's status bar. Status 0 switched off, 1 switched on
// and ready, 2 sequence running, 3 sequence failed.
#ifndef AUTOSHUTDOWN_IAUTOSHUTDOWNSTATUSSYMBOL_H
#define AUTOSHUTDOWN_IAUTOSHUTDOWNSTATUSSYMBOL_H

#include <cstdint>

namespace rb::autoShutDown {

class IAutoShutDownStatusSymbol {
public:
    virtual void showStatus(std::int32_t status) = 0;

protected:
    ~IAutoShutDownStatusSymbol() = default;
};

} // namespace rb::autoShutDown

#endif
