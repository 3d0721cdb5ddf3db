// HvkCanSyncProvider: the custom I/O "CanSyncProvider" of the central net
// through which the HVK process hears of CAN SYNC frames. Its net calls
// onSync for every SYNC frame it receives; while enabled that raises a
// flag, which the HVK process takes (takeSync) and so clears. It is a
// raw-frame node: it sends nothing on the bus and has no control variables,
// so it lists no signal. Created once, before the nets see their first NMT
// frame, and kept to the end of the program.
#ifndef HELVIKBASE_HVKCANSYNCPROVIDER_H
#define HELVIKBASE_HVKCANSYNCPROVIDER_H

#include <atomic>

#include "HelvikBase/CustomIO.h"

class HvkCanSyncProvider : public CustomIO {
public:
    HvkCanSyncProvider();

    void onSync() override;
    void enable() { m_enabled = true; }
    void disable() { m_enabled = false; }
    // Whether a SYNC came since the last call.
    bool takeSync() { return m_syncSeen.exchange(false); }

private:
    std::atomic<bool> m_enabled;
    std::atomic<bool> m_syncSeen;
};

#endif
