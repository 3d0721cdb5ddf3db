// KMGuardTable: the Kalder machine's guard table. With USE_AUSTRALIA_ALARMS
// it watches the six fault inputs of the drain pump, the two hydraulic pump
// motors and the supply phase sequence, each with its EV_AUS_ event and no
// enable item; without the option it is empty.
#ifndef KMPOSITIONING_KMGUARDTABLE_H
#define KMPOSITIONING_KMGUARDTABLE_H

#include "Alloc/GuardTable.h"

namespace rb {
class IConfiguration;
}

class KMGuardTable : public GuardTable {
public:
    // The configuration is not owned; it is asked only here.
    explicit KMGuardTable(const rb::IConfiguration& configuration, ZelStopWatch::TickSource ticks = nullptr);

private:
    const rb::IConfiguration& m_configuration;
};

#endif
