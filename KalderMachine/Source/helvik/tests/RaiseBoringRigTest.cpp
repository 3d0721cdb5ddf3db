// The raise-boring rig's bitmap step: the labels of the operator panels'
// decoder keys are registered with the drawing layer.
#include <gtest/gtest.h>

#include "Gfx/Gfx.h"
#include "HelvikRig/RBOpSimSetup.h"
#include "helvik/RaiseBoringRig.h"

namespace {

// Sizes are read back from the drawing layer in two passes: any nonzero size will do for the key
// labels, exact sizes for four chosen ids.
TEST(RaiseBoringRigTest, RegistersTheButtonBitmapsThatLabelTheDecoderKeys)
{
    RaiseBoringRig rig;
    rig.registerButtonBitmaps();
    gfxLoadBitmaps();
    std::int32_t count = 0;
    const RigDecoderKey* keys = getRigDecoderKeys(count);
    for (std::int32_t i = 0; i < count; ++i) {
        // A key with label 0 has no size to check.
        if (keys[i].label == 0) {
            continue;
        }
        // Zeroed for each key, so a size left from the key before cannot pass for this one.
        int width = 0;
        int height = 0;
        gfxGetBitmapSize(keys[i].label, &width, &height);
        EXPECT_TRUE(width > 0 && height > 0) << "label " << keys[i].label;
    }
    // Exact sizes also catch mixed-up bitmaps, which the loop above would pass: id 1 must be 22
    // wide and 28 high.
    const struct {
        int id, width, height;
    } sizes[] = {{1, 22, 28}, {9, 30, 26}, {39, 29, 29}, {46, 40, 40}};
    for (const auto& size : sizes) {
        int width = 0;
        int height = 0;
        gfxGetBitmapSize(size.id, &width, &height);
        EXPECT_EQ(size.width, width) << size.id;
        EXPECT_EQ(size.height, height) << size.id;
    }
}

} // namespace
