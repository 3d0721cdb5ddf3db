// Binding an output item for the units whose signals a module's outputs
// take: a free item takes a unit's output on the channel, one already bound
// only the own unit's.
#include <gtest/gtest.h>

#include "Base/io/AoutItem.h"
#include "Base/io/DigoutItem.h"
#include "IoFsm/VoOutputUnits.h"
#include "IoFsm/VoSignalParent.h"
#include "IoFsmTest/IoModuleRigs.h"

namespace {

using namespace fsmtest;
using namespace iotest;

TEST(VoOutputBindingTest, AFreeItemTakesAUnitsOutputABoundOneOnlyTheOwnUnits)
{
    DecT3ModuleRig rig;
    rig.digitalOut(VoDecT3DigitalOut, 224, 0);
    rig.digitalOut(VoDecT3DigitalOut, 225, 1);
    rig.analogOut(VoDecT3AnalogOut, 282, 0);
    rig.analogOut(VoDecT3AnalogOut, 283, 1);
    rig.io.output(kOutBool).setBool(true, 1, false, false);
    rig.io.output(kOutFloatA).setFloat(37.0F, 1, false, false);
    zel::io::IIoTable& table = rig.fsm.table;
    const IoSignalParent parent = voOwnUnitParent(table, rig.net, rig.moduleNumber);
    const VoOutputUnit other{voOwnIndex() + 1, parent, false};
    const VoOutputUnit own{voOwnIndex(), parent, true};
    const ProcessIdent& process = rig.io.process;

    DigoutItem digital(rig.io.access());
    AoutItem analog(rig.io.access());
    EXPECT_FALSE(voBindDigitalOutput(table, VoDecT3DigitalOut, 226, other, process, digital)) << "none there";
    EXPECT_FALSE(voBindAnalogOutput(table, VoDecT3AnalogOut, 284, other, process, analog));
    EXPECT_FALSE(digital.isConfigured());
    EXPECT_TRUE(voBindDigitalOutput(table, VoDecT3DigitalOut, 224, other, process, digital));
    EXPECT_TRUE(voBindAnalogOutput(table, VoDecT3AnalogOut, 282, other, process, analog));
    EXPECT_FALSE(voBindDigitalOutput(table, VoDecT3DigitalOut, 225, other, process, digital)) << "bound: kept";
    EXPECT_FALSE(voBindAnalogOutput(table, VoDecT3AnalogOut, 283, other, process, analog));
    digital.update();
    analog.update();
    EXPECT_FALSE(digital.value());
    EXPECT_EQ(0.0, analog.absValue());

    EXPECT_TRUE(voBindDigitalOutput(table, VoDecT3DigitalOut, 225, own, process, digital)) << "the own unit's wins";
    EXPECT_TRUE(voBindAnalogOutput(table, VoDecT3AnalogOut, 283, own, process, analog));
    digital.update();
    analog.update();
    EXPECT_TRUE(digital.value());
    EXPECT_DOUBLE_EQ(37.0, analog.absValue());
}

} // namespace
