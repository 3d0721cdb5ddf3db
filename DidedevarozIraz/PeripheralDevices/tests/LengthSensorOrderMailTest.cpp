// The length sensor order mail on its wire: one byte, orders 1 and 2 and
// the orders the receiver refuses.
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
        std::size_t failedChecks;
    } cases[] = {
        {1, 1, 0}, {2, 2, 0}, {0, 0, 0}, {7, 7, 0}, {255, 255, 0}, {257, 0, 1}, {-1, 0, 1},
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
        EXPECT_EQ(c.failedChecks, checks.count("LengthSensorOrderMail(" + std::to_string(c.order) + ")@62"));
        EXPECT_EQ(c.failedChecks, checks.count());

        LengthSensorOrderMail received;
        received.fromMail(mail);
        EXPECT_EQ(c.wire, received.getOrder());
    }
}

} // namespace
