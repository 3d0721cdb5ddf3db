// The length sensor order mail on its wire: one byte, orders 1 and 2, and
// any other order a failed check on writing and again on reading.
#include "PeripheralDevices/LengthSensorOrderMail.h"

#include <gtest/gtest.h>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

TEST(LengthSensorOrderMailTest, OrderTravelsAsOneByte)
{
    const struct {
        std::int32_t order;
        std::uint8_t wire;
        bool known;
    } cases[] = {
        {1, 1, true}, {2, 2, true}, {0, 0, false}, {7, 7, false}, {255, 255, false}, {257, 0, false}, {-1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        FailedChecks checks;
        LengthSensorOrderMail sent;
        sent.setOrder(c.order);
        ZelMail mail(5, 0);
        sent.toMail(mail);
        EXPECT_EQ(28, mail.getMsgId());
        EXPECT_EQ(1, mail.getCursor());
        EXPECT_EQ(c.wire, mail.payload()[0]);
        EXPECT_EQ(c.known ? 0U : 1U, checks.count("LengthSensorOrderMail(" + std::to_string(c.order) + ")@62"));
        EXPECT_EQ(c.known ? 0U : 1U, checks.count());

        LengthSensorOrderMail received;
        received.fromMail(mail);
        EXPECT_EQ(c.wire, received.getOrder());
        EXPECT_EQ(c.known ? 0U : 1U, checks.count("LengthSensorOrderMail(" + std::to_string(c.wire) + ")@47"));
        EXPECT_EQ(c.known ? 0U : 2U, checks.count());
    }
}

} // namespace
