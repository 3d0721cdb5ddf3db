#include "ZelBasic/Md5.h"

#include <cstring>

#include <boost/uuid/detail/md5.hpp>

namespace zel {

Md5Digest md5(const void* data, std::size_t length)
{
    boost::uuids::detail::md5 hash;
    hash.process_bytes(data, length);
    boost::uuids::detail::md5::digest_type words;
    hash.get_digest(words);
    // This Boost writes each of the four state words with its bytes
    // reversed; the RFC's digest has them low byte first.
    static_assert(sizeof(words) == 16, "an MD5 digest has 16 bytes");
    unsigned char bytes[16];
    std::memcpy(bytes, words, sizeof(bytes));
    Md5Digest digest;
    for (std::size_t i = 0; i < digest.size(); ++i) {
        digest[i] = bytes[(i & ~std::size_t{3}) + 3 - (i & 3)];
    }
    return digest;
}

Md5Digest md5(const std::string& text)
{
    return md5(text.data(), text.size());
}

std::string md5Hex(const Md5Digest& digest)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (std::uint8_t byte : digest) {
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return out;
}

std::string md5Hex(const std::string& text)
{
    return md5Hex(md5(text));
}

} // namespace zel
