// A test of the rig's simulated modules on a net of its own, in a fresh
// working folder entered before the bus is made ready; openSimulatorNet
// opens the net with the simulator's net on it.
#ifndef HELVIKRIG_TESTS_RIGNETTEST_H
#define HELVIKRIG_TESTS_RIGNETTEST_H

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "BusTestSupport.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "RigTestFolder.h"
#include "ZelGeneral/can/ICan.h"

namespace rigtest {

class RigNetTest : public ::testing::Test, public WorkingFolder, public helviktest::OwnNet {
protected:
    // The simulator's net lives to the end of the program.
    Net* openSimulatorNet(std::uint16_t number)
    {
        openNet(number);
        Net* net = new Net(number);
        Nets::instance()->setNet(number, net);
        return net;
    }
    static std::vector<std::uint8_t> bytesOf(const DDCanFrame& frame)
    {
        return std::vector<std::uint8_t>(frame.data, frame.data + frame.length);
    }
};

} // namespace rigtest

#endif
