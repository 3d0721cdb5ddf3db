// App's decoder T3 module object and the simulated decoder's outputs:
// App's output frames give the simulated decoder's outputs App's values.
#include <gtest/gtest.h>

#include <vector>

#include "AgreementRig.h"
#include "HelvikBase/DecT3Channels.h"
#include "IoFsm/VoDecT3.h"

namespace {

using namespace iotest;

// App's decoder T3, net 1 module 191.
struct DecT3Pair : agreementtest::AgreementRig<VoDecT3> {
    DecT3Pair() : agreementtest::AgreementRig<VoDecT3>(191, {-61, -62, -63, -64}) {}
};

TEST(DecT3AgreementTest, TheSimulatedDecoderTakesAppsOutputFrames)
{
    DecT3Pair pair;
    pair.digitalOut(VoDecT3DigitalOut, 224, 0); // output 0
    pair.digitalOut(VoDecT3DigitalOut, 279, 1); // output 55
    pair.digitalOut(VoDecT3DigitalOut, 281, 2); // LED feed switch 2
    pair.analogOut(VoDecT3AnalogOut, 282, 0);   // LED feed duty 1
    pair.make();

    DecT3DigitalOut digital;
    DecT3AnalogOut led;
    for (bool on : {true, false}) {
        pair.io.output(kOutBool).setBool(on, 0, false, false);
        pair.io.output(kOutBool).setBool(!on, 1, false, false);
        pair.io.output(kOutBool).setBool(on, 2, false, false);
        pair.io.output(kOutFloatA).setFloat(on ? 77.0F : 250.0F, 0, false, false);
        pair.writeOutputs();
        EXPECT_EQ(2U, pair.deliver(dect3::kOutputFunction, digital)) << "digital outputs and LED feeds";
        pair.deliver(dect3::kOutputFunction, led);
        EXPECT_EQ(on, digital.digital(0));
        EXPECT_EQ(!on, digital.digital(55));
        EXPECT_FALSE(digital.digital(1));
        EXPECT_EQ(on, led.digital(1));
        EXPECT_FALSE(led.digital(0));
        EXPECT_EQ(on ? 77 : 250, led.analog(0));
    }
}

} // namespace
