// App's decoder T2 module object and the simulated decoder's outputs:
// with App's initialisation messages taken, App's output frames give the
// simulated decoder's outputs App's values.
#include <gtest/gtest.h>

#include <vector>

#include "AgreementRig.h"
#include "Base/iomodules/DecT2Layout.h"
#include "HelvikBase/DecT2Channels.h"
#include "IoFsm/VoDecT2.h"

namespace {

using namespace iotest;

// App's decoder T2, net 1 module 161.
struct DecT2Pair : agreementtest::AgreementRig<VoDecT2> {
    DecT2Pair() : agreementtest::AgreementRig<VoDecT2>(161, {-59, -60}) {}
};

TEST(DecT2AgreementTest, TheSimulatedDecoderTakesAppsOutputFrames)
{
    DecT2Pair pair;
    pair.digitalOut(VoDecT2DigitalOut, 67, 0); // output 0
    pair.digitalOut(VoDecT2DigitalOut, 97, 1); // output 25
    pair.digitalOut(VoDecT2DigitalOut, 66, 2); // output 30, on the pin of analog output 3
    VoDecT2& app = pair.make(true);
    app.init();

    DecT2Out out;
    for (const CanMail& message : pair.sentMails(dect2::kMessageFunction)) {
        out.configure(message);
    }
    EXPECT_TRUE(out.isConfigured());
    for (bool on : {true, false}) {
        pair.io.output(kOutBool).setBool(on, 0, false, false);
        pair.io.output(kOutBool).setBool(!on, 1, false, false);
        pair.io.output(kOutBool).setBool(on, 2, false, false);
        pair.writeOutputs();
        pair.deliver(dect2::kOutputFunction, out);
        EXPECT_EQ(on, out.digital(0));
        EXPECT_EQ(!on, out.digital(25));
        EXPECT_EQ(on, out.digital(30)) << "configured by App as a digital output";
        EXPECT_FALSE(out.digital(1));
        EXPECT_FALSE(out.digital(24));
    }
}

} // namespace
