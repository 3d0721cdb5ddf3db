// kalder::misc::KMAuxValveLoadValveAdapter: lets a function written for the
// auxiliary valve load the carrier pump instead. Auxiliary-valve user 10
// (the lube motor) becomes load-valve user 6; user 3 (the pipe loader)
// becomes load-valve user 7 when the pipe-loader user is enabled (machines
// without the plunge mechanism). Any other number, and releaseAll, is a
// failed check and leaves the load valve alone.
#ifndef MISC_KMAUXVALVELOADVALVEADAPTER_H
#define MISC_KMAUXVALVELOADVALVEADAPTER_H

#include <cstdint>

#include "Gearbox/IAuxValve.h"
#include "Misc/ILoadValve.h"
#include "MotorControlFSM/IAuxValve.h"

namespace kalder::misc {

class KMAuxValveLoadValveAdapter : public ::IAuxValve, public rb::motorcontrol::IAuxValve {
public:
    // The load valve is not owned.
    KMAuxValveLoadValveAdapter(ILoadValve* loadValve, bool pipeloaderUserEnabled);
    virtual ~KMAuxValveLoadValveAdapter() = default;

    void request(std::int32_t user) override;
    void release(std::int32_t user) override;
    void releaseAll() override;
    void request(long user) override { request(static_cast<std::int32_t>(user)); }
    void release(long user) override { release(static_cast<std::int32_t>(user)); }

    // The load-valve user of an auxiliary-valve user; -1 when it has none.
    std::int32_t loadValveUser(std::int32_t auxValveUser) const;

private:
    ILoadValve* m_pLoadValve;
    bool m_pipeloaderUserEnabled;
};

} // namespace kalder::misc

#endif
