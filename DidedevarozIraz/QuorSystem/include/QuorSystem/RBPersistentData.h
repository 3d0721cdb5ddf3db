// rb::RBPersistentData: the rig's totals that survive restarts and
// software updates, kept in the persistent-data region of the NV memory.
// Eight totals in seconds, each a 4-byte little-endian value from offset 0
// of the region in this order:
//
//     offset  total
//      0      thrust pump time
//      4      lube pump time
//      8      pilot drill time
//     12      reaming drill time
//     16      rotation time
//     20      drive pump time
//     24      working time
//     28      idle time
//
// It is the log process's operating-time store. One object a program,
// made on first use of instance(), which loads the stored totals; save()
// writes all of them. A mutex guards every field access, so any thread may
// read a total. Save and load before the persistent-data region is set up
// are failed checks of the region and change nothing.
#ifndef QUORSYSTEM_RBPERSISTENTDATA_H
#define QUORSYSTEM_RBPERSISTENTDATA_H

#include <array>
#include <cstdint>

#include "Hw/ZelMutex.h"
#include "QuorSystem/OperatingTimeCounters.h"
#include "ZelGeneral/database/PersistentData.h"

namespace rb {

class RBPersistentData : public PersistentData, public IOperatingTimeStore {
public:
    static RBPersistentData* instance();

    // Loads the stored totals (use instance(); a test may make its own).
    RBPersistentData();
    ~RBPersistentData() override;

    std::int32_t get(OperatingTime time) override;
    void set(OperatingTime time, std::int32_t seconds) override;
    // All totals into the region and the NV memory.
    void save() override;
    // The totals as the region holds them now.
    void load();

protected:
    void serialize(bool write) override;

private:
    ZelMutex m_mutex;
    std::array<std::int32_t, kOperatingTimeCount> m_totals{};
};

} // namespace rb

#endif
