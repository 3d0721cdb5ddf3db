// A test of the rig's simulated modules on a net of its own, in a fresh
// working folder entered before the bus is made ready.
#ifndef HELVIKRIG_TESTS_RIGNETTEST_H
#define HELVIKRIG_TESTS_RIGNETTEST_H

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "BusTestSupport.h"
#include "RigTestFolder.h"
#include "ZelGeneral/can/ICan.h"

namespace rigtest {

class RigNetTest : public ::testing::Test, public WorkingFolder, public helviktest::OwnNet {
protected:
    static std::vector<std::uint8_t> bytesOf(const DDCanFrame& frame)
    {
        return std::vector<std::uint8_t>(frame.data, frame.data + frame.length);
    }
};

} // namespace rigtest

#endif
