// The connection file: which line ends form the pairs of virtual ports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pellan {

// One end of a pair: a line of a module.
struct LineEnd {
    std::int32_t moduleIndex = 0;
    std::int32_t moduleType = 0;
    std::int32_t lineIndex = 0;

    bool operator==(const LineEnd& other) const
    {
        return moduleIndex == other.moduleIndex && moduleType == other.moduleType && lineIndex == other.lineIndex;
    }
};

struct PortPair {
    std::string name;
    LineEnd ends[2];
};

// The pairs of a connection file, or the reason why it was refused.
struct ConnectionFile {
    bool valid = false;
    std::string error;
    std::vector<PortPair> pairs;

    static ConnectionFile read(const std::string& fileName);
};

}  // namespace pellan
