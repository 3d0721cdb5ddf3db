// App's IoT2 module object and the simulated IoT2: with App's commands
// taken, App's output frames set the simulated module's output pins App
// drives, and the simulated module's input frames give App the inputs it
// was set to.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "AgreementRig.h"
#include "Base/iomodules/IoT2Layout.h"
#include "HelvikBase/IoT2.h"
#include "HelvikBase/IoT2Outputs.h"
#include "HelvikBase/Net.h"
#include "IoFsm/VoIoT2.h"
#include "ModuleTestSupport.h"

namespace {

using namespace iotest;

// App's IoT2, net 1 module 171.
struct IoT2Pair : agreementtest::AgreementRig<VoIoT2> {
    IoT2Pair()
        : agreementtest::AgreementRig<VoIoT2>(171, {-91, -92, -93, -94, -98, -99, -100, -101, -326, -327, -328, -329})
    {
    }
};

TEST(IoT2AgreementTest, TheSimulatedModuleTakesAppsOutputPins)
{
    IoT2Pair pair;
    pair.digitalOut(VoIoT2DigitalOut, 109, 0); // output 0 pin B
    pair.digitalOut(VoIoT2DigitalOut, 118, 1); // output 4 pin A
    pair.digitalOut(VoIoT2DigitalOut, 8, 2);   // output 5 pin A
    pair.digitalOut(VoIoT2DigitalOut, 11, 3);  // output 7 pin B
    VoIoT2& app = pair.make();
    app.init();

    IoT2Out1 out1(nullptr);
    IoT2Out2 out2(nullptr);
    for (const CanMail& command : pair.sentMails(iot2::kMessageFunction)) {
        out1.configure(command);
        out2.configure(command);
    }
    for (bool on : {true, false}) {
        for (int element = 0; element < 4; ++element) {
            pair.io.output(kOutBool).setBool(element % 2 == 0 ? on : !on, element, false, false);
        }
        pair.sent.clear();
        app.writeOutputs();
        for (const CanMail& frame : pair.sentMails(iot2::kOutput1Function)) {
            out1.takeFrame(frame);
        }
        for (const CanMail& frame : pair.sentMails(iot2::kOutput2Function)) {
            out2.takeFrame(frame);
        }
        EXPECT_EQ(on, out1.output(0).pinB != 0);
        EXPECT_FALSE(out1.output(0).pinA != 0);
        EXPECT_EQ(!on, out1.output(4).pinA != 0);
        EXPECT_EQ(on, out2.output(0).pinA != 0) << "output 5";
        EXPECT_EQ(!on, out2.output(2).pinB != 0) << "output 7";
        EXPECT_FALSE(out2.output(2).pinA != 0);
    }
}

TEST(IoT2AgreementTest, AppReadsTheInputsOfTheSimulatedModuleItConfigured)
{
    // IoT2 unit 0 (module 170, node 0x20) on net 0 of the simulated bus.
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
    IoT2& module = agreementtest::installUnitZero(bus, &NetUnits::unitsIoT2, "720: 05").get<IoT2>(0);
    agreementtest::runUntilAnswered(bus, module, 0x520, {9});

    IoT2Pair pair;
    pair.digitalIn(VoIoT2DigitalIn, 108, 0);              // input 0
    pair.digitalIn(VoIoT2DigitalIn, 11, 1);               // input 15
    pair.digitalIn(VoIoT2DigitalIn, 125, 2);              // input 25, D/E pair 4 pin B
    pair.digitalIn(VoIoT2DigitalInLowSideSensor, 29, 3); // input 28, F/G pair 1 pin A
    pair.analogIn(VoIoT2AnalogIn10Bit, 23, 0);            // group 0 channel 0
    pair.analogIn(VoIoT2AnalogIn10Bit, 25, 1);            // group 0 channel 5
    pair.analogIn(VoIoT2AnalogIn10Bit, 26, 2);            // group 1 channel 1
    pair.analogIn(VoIoT2AnalogIn10Bit, 28, 3);            // group 1 channel 5
    VoIoT2& app = pair.make();
    app.init();
    agreementtest::sendToSimulated(bus, 0x520, pair.sentMails(iot2::kMessageFunction));
    for (int input : {0, 15, 25, 28}) {
        module.setDigitalInput(input, 1);
    }
    module.setDigitalInput(1, 1); // not configured by App: not read
    module.setAnalogInput(0, 0x3FF);
    module.setAnalogInput(5, 0x2A5);
    module.setAnalogInput(7, 0x101);
    module.setAnalogInput(11, 0x0F0);
    pair.feedAfterSync(bus, {iot2::kDigitalInFunction, iot2::kAnalogInFunction});
    EXPECT_TRUE(app.isInputComplete());
    for (int element = 0; element < 4; ++element) {
        EXPECT_TRUE(pair.io.readBool(kRawBool, element)) << element;
    }
    EXPECT_EQ(0x3FF, pair.io.readLong(kRawLong, 0));
    EXPECT_EQ(0x2A5, pair.io.readLong(kRawLong, 1));
    EXPECT_EQ(0x101, pair.io.readLong(kRawLong, 2));
    EXPECT_EQ(0x0F0, pair.io.readLong(kRawLong, 3));
}

} // namespace
