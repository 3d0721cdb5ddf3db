// The simulated serial I/O unit and App's module parts: the packets the
// simulated unit writes to its line, taken apart by App's line parser and
// handed to App's input parts, give App the inputs the unit was set to.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "AgreementRig.h"
#include "Base/iomodules/DccmLayout.h"
#include "HelvikBase/IoDccmChannels.h"
#include "IoFsm/VoIoDccm.h"
#include "IoFsm/VoIoDccmDataParser.h"
#include "IoFsmTest/WrittenLine.h"

namespace {

using namespace iotest;

// The unit (module 3) on net 0.
struct DccmPair : fsmtest::DecoderModuleRig<VoIoDccm> {
    DccmPair() : fsmtest::DecoderModuleRig<VoIoDccm>(3, {-96}) { net = 0; }
};

TEST(DccmAgreementTest, AppReadsTheInputsTheSimulatedUnitWrites)
{
    IoDccmDigitalIn digital;
    IoDccmAnalogIn analog;
    digital.enableAll();
    analog.enableAll();
    for (int input : {0, 8, 9, 17}) {
        digital.setValue(input, 1);
    }
    const std::int32_t values[6] = {0x3FF, 0, 0x100, 0x2A5, 0x017, 0x301};
    for (int k = 0; k < 6; ++k) {
        analog.setValue(k, values[k]);
    }
    fsmtest::WrittenLine port;
    const std::int32_t kSync = 2;
    digital.sendOnTrigger(&port, kSync);
    analog.sendOnTrigger(&port, kSync);

    DccmPair pair;
    pair.digitalIn(VoIoDccmDigitalInPNP, 135, 0); // input 0
    pair.digitalIn(VoIoDccmDigitalInNPN, 146, 1); // input 10
    pair.digitalIn(VoIoDccmDigitalInPNP, 153, 2); // input 17
    pair.digitalIn(VoIoDccmDigitalInPNP, 145, 3); // input 9
    pair.analogIn(VoIoDccmAnalogIn, 155, 0);      // analog 0
    pair.analogIn(VoIoDccmAnalogIn, 158, 1);      // analog 3
    pair.analogIn(VoIoDccmAnalogIn, 160, 2);      // analog 5
    pair.analogIn(VoIoDccmAnalogIn, 159, 3);      // analog 4
    VoIoDccmDigIn appDigital(0, 3, pair.fsm.table, pair.io.process, pair.io.access());
    VoIoDccmAIn appAnalog(0, 3, pair.fsm.table, pair.io.process, pair.io.access());

    VoIoDccmDataParser parser;
    std::vector<VoIoDccmPacket> packets;
    const std::vector<std::uint8_t> written = port.bytes();
    parser.parse(written.data(), static_cast<long>(written.size()), packets);
    ASSERT_EQ(2U, packets.size());
    EXPECT_EQ(dccm::kDigitalPacket, packets[0].type);
    EXPECT_EQ(dccm::kAnalogPacket, packets[1].type);
    EXPECT_EQ(dccm::kDigitalLength, appDigital.serialize(packets[0].data, packets[0].length, false));
    EXPECT_EQ(dccm::kAnalogLength, appAnalog.serialize(packets[1].data, packets[1].length, false));
    EXPECT_TRUE(pair.io.readBool(kRawBool, 0));
    EXPECT_FALSE(pair.io.readBool(kRawBool, 1));
    EXPECT_TRUE(pair.io.readBool(kRawBool, 2));
    EXPECT_TRUE(pair.io.readBool(kRawBool, 3));
    EXPECT_EQ(0x3FF, pair.io.readLong(kRawLong, 0));
    EXPECT_EQ(0x2A5, pair.io.readLong(kRawLong, 1));
    EXPECT_EQ(0x301, pair.io.readLong(kRawLong, 2));
    EXPECT_EQ(0x017, pair.io.readLong(kRawLong, 3));
}

} // namespace
