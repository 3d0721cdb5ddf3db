// What the tests of the SDO frames share: the bus with a raw peer playing
// the other side, the disks, the database and the failed checks, and the
// frames as bytes.
#ifndef ZELGENERAL_CAN_TESTS_CANOPEN_SDOFRAMESFIXTURE_H
#define ZELGENERAL_CAN_TESTS_CANOPEN_SDOFRAMESFIXTURE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "canopen/SdoTestSupport.h"
#include "file/FileTestSupport.h"

namespace sdotest {

class SdoFramesFixture : public ::testing::Test {
protected:
    using Bytes = std::vector<std::uint8_t>;

    // A segment frame: the command byte, then up to 7 bytes of data, zeros
    // after them.
    static Bytes segment(std::uint8_t command, const std::string& data)
    {
        Bytes frame(8, 0);
        frame[0] = command;
        for (std::size_t i = 0; i < data.size() && i < 7; ++i) {
            frame[i + 1] = static_cast<std::uint8_t>(data[i]);
        }
        return frame;
    }
    // The end frame of a block transfer: the unused bytes of the last
    // segment and the CRC.
    static Bytes blockEnd(std::uint8_t unused, std::uint16_t crc)
    {
        return Bytes{static_cast<std::uint8_t>(0xC1 | (unused << 2)), static_cast<std::uint8_t>(crc),
                     static_cast<std::uint8_t>(crc >> 8), 0, 0, 0, 0, 0};
    }
    // The next frame the peer sees with the identifier; DE AD when none
    // comes.
    Bytes nextFrame(std::uint32_t id)
    {
        DDCanFrame frame{};
        if (!m_bus.nextWithId(id, frame)) {
            return Bytes{0xDE, 0xAD};
        }
        return bytesOf(frame);
    }

    FailedChecks m_checks;
    SdoBus m_bus;
    TestDisks m_disks;
    TestDataBase m_database;
};

} // namespace sdotest

#endif
