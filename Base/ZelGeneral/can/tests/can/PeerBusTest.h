// The fixture of the tests on a simulated bus of their own with a raw peer
// on it: the module information the test fills with its nodes, the net
// table and the peer. startBus opens net 0 (or nets 0 and 1) and starts
// their tasks.
#ifndef ZELGENERAL_CAN_TESTS_CAN_PEERBUSTEST_H
#define ZELGENERAL_CAN_TESTS_CAN_PEERBUSTEST_H

#include <gtest/gtest.h>

#include <string>

#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"
#include "can/CanTestSupport.h"

namespace cantest {

class PeerBusTest : public ::testing::Test {
protected:
    void startBus(bool bothNets)
    {
        canInit(true, bothNets);
        startTask(0);
        if (bothNets) {
            startTask(1);
        }
    }

    Ready m_ready;
    std::string m_name = uniqueNetName();
    CanModuleInfo m_info{m_name};
    CanNetTable m_table;
    Peer m_peer{m_name};
};

} // namespace cantest

#endif
