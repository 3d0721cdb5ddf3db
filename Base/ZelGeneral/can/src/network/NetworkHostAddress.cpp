#include "ZelGeneral/network/NetworkHostAddress.h"

#include "ZelBasic/Tokenizer.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::network::NetworkHostAddress)

namespace {

// The character where reading stopped is a decimal digit, or the 'x' of a
// hexadecimal prefix that no digit follows.
bool unreadDigitHost(const ZelString& token, std::size_t used)
{
    const char* text = static_cast<const char*>(token);
    const char stop = text[used];
    if (stop >= '0' && stop <= '9') {
        return true;
    }
    return (stop == 'x' || stop == 'X') && used > 0 && text[used - 1] == '0';
}

} // namespace

namespace zel::network {

NetworkHostAddress::NetworkHostAddress(std::uint32_t value)
{
    setValue(value);
}

NetworkHostAddress::NetworkHostAddress(const ZelString& text)
{
    parse(text);
}

void NetworkHostAddress::setValue(std::uint32_t value)
{
    m_value = value;
    m_text.format("%i.%i.%i.%i", static_cast<int>(value >> 24), static_cast<int>((value >> 16) & 0xFF),
                  static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
    m_invalid = 0;
}

bool NetworkHostAddress::parse(const ZelString& text)
{
    m_invalid = 1;
    ZelTokenizer tokens(static_cast<const char*>(text), ".", '\0');
    std::uint32_t accumulator = 0;
    ZelString token;
    bool more = tokens.firstToken(token);
    for (int count = 1; count <= 4; ++count) {
        // The prefix chooses the base: "0x10" is 16, "010" is 8. A number
        // stopped by a digit its base cannot read ("08") or by a prefix
        // without digits ("0x") is refused, not read as the 0 before it.
        unsigned long number = 0;
        std::size_t used = 0;
        if (!more || !token.toULong(&number, 0, &used) || number > 255ul || unreadDigitHost(token, used)) {
            return false;
        }
        accumulator = accumulator * 256u + static_cast<std::uint32_t>(number);
        more = tokens.nextToken(token);
    }
    if (more) {
        return false;
    }
    setValue(accumulator);
    return true;
}

void NetworkHostAddress::save(zel::serialization::IOutputArchive& ar, const unsigned int /*version*/) const
{
    ar & m_invalid;
    ar & m_value;
}

void NetworkHostAddress::load(zel::serialization::IInputArchive& ar, const unsigned int /*version*/)
{
    std::int32_t invalid = 1;
    std::uint32_t value = 0;
    ar & invalid;
    ar & value;
    setValue(value);
    m_invalid = invalid;
}

bool operator==(const NetworkHostAddress& a, const NetworkHostAddress& b)
{
    return a.getValue() == b.getValue();
}

} // namespace zel::network
