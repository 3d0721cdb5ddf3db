#include "ZelGeneral/remotefile/RemoteFileByteBlock.h"

#include <boost/archive/archive_exception.hpp>

namespace zel::remotefile {

std::vector<unsigned char> copyOf(const unsigned char* data, std::int32_t length)
{
    if (data == nullptr || length < 1) {
        return {};
    }
    return std::vector<unsigned char>(data, data + length);
}

const unsigned char* dataOf(const std::vector<unsigned char>& block, std::int32_t length)
{
    return length < 1 || block.empty() ? nullptr : block.data();
}

void checkLength(const std::vector<unsigned char>& block, std::int32_t length)
{
    if (length < 0 || block.size() != static_cast<std::size_t>(length)) {
        throw boost::archive::archive_exception(boost::archive::archive_exception::other_exception,
                                                "remote file byte block whose length differs from its bytes");
    }
}

} // namespace zel::remotefile
