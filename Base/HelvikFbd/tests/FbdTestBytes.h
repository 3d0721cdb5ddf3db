// Builders of FBD command bytes for the engine tests.
#ifndef HELVIKFBD_TESTS_FBDTESTBYTES_H
#define HELVIKFBD_TESTS_FBDTESTBYTES_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "HelvikFbd/FbdEngine.h"
#include "HelvikFbd/FbdFormats.h"

namespace fbdtest {

typedef std::vector<std::uint8_t> Bytes;

// Writes the low byte first. The wide signed type takes counts and negative values alike: -2
// becomes 0xFE, 0xFF. Bits above the sixteenth are dropped, so a count over 65535 would be sent
// wrongly.
inline void putU16(Bytes& bytes, std::int32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// The opening of a command: its code, the id it names and the count of
// the entries that follow.
inline Bytes commandHead(std::uint8_t code, std::uint16_t id, std::size_t entries)
{
    Bytes bytes{code};
    putU16(bytes, id);
    putU16(bytes, static_cast<std::int32_t>(entries));
    return bytes;
}

// Sent type first, then id, so {9, 3} is a block of type 9 with id 3.
struct Block {
    std::uint16_t type;
    std::uint16_t id;
};

// Index 0 stands for ENO as the output and EN as the input. The other ports start at 1.
struct Connection {
    std::uint16_t source;
    std::uint8_t output;
    std::uint16_t destination;
    std::uint8_t input;
};

struct Network {
    std::uint16_t id;
    std::vector<Block> blocks;
    std::vector<Connection> connections;
};

// Each list follows its own count. One network with one block and no connections takes 5 + 2 + 2 +
// 4 + 2 = 15 bytes.
inline Bytes loadProgram(std::uint16_t programId, const std::vector<Network>& networks)
{
    Bytes bytes = commandHead(helvikfbd::kFbdLoadProgram, programId, networks.size());
    for (const Network& network : networks) {
        putU16(bytes, network.id);
        putU16(bytes, static_cast<std::int32_t>(network.blocks.size()));
        for (const Block& block : network.blocks) {
            putU16(bytes, block.type);
            putU16(bytes, block.id);
        }
        putU16(bytes, static_cast<std::int32_t>(network.connections.size()));
        for (const Connection& c : network.connections) {
            putU16(bytes, c.source);
            bytes.push_back(c.output);
            putU16(bytes, c.destination);
            bytes.push_back(c.input);
        }
    }
    return bytes;
}

struct Parameter {
    std::uint16_t kind;
    std::uint16_t block;
    std::vector<std::int16_t> values;  // one value for kind 4
};

inline Bytes setParameters(std::uint16_t networkId, const std::vector<Parameter>& entries)
{
    Bytes bytes = commandHead(helvikfbd::kFbdSetParameters, networkId, entries.size());
    for (const Parameter& entry : entries) {
        putU16(bytes, entry.kind);
        putU16(bytes, entry.block);
        // A scalar constant carries no count, so its entry must hold exactly one value. Another
        // number of values would shift the entries behind it.
        if (entry.kind != helvikfbd::kFbdScalarConstant) {
            putU16(bytes, static_cast<std::int32_t>(entry.values.size()));
        }
        for (std::int16_t value : entry.values) {
            putU16(bytes, value);
        }
    }
    return bytes;
}

inline helvikfbd::FbdResult run(helvikfbd::FbdEngine& engine, const Bytes& bytes)
{
    // The length is cut to 16 bits, so a command must stay within 65535 bytes.
    return engine.runtime.command(bytes.data(), static_cast<std::uint16_t>(bytes.size()));
}

// Every message the engine uploads.
class Messages : public helvikfbd::IFbdUploadListener {
public:
    // Stores a copy, because the runtime reuses its message buffers and a kept reference would
    // show later contents.
    void uploadMessage(const helvikfbd::FbdUploadMessage& message) override { received.push_back(message); }
    std::vector<helvikfbd::FbdUploadMessage> received;
};

} // namespace fbdtest

#endif
