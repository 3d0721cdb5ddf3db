#include "ZelGeneral/quornet/service/EndPointIp4.h"

#include <boost/serialization/base_object.hpp>

#include "ZelBasic/Singleton.h"
#include "ZelBasic/StringBuilder.h"
#include "ZelGeneral/quornet/service/IConstAddressVisitor.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::quornet::service::EndPointIp4)

namespace zel::quornet::service {

EndPointIp4::EndPointIp4() : EndPointIp4(0u, 0) {}

EndPointIp4::EndPointIp4(std::uint16_t port) : EndPointIp4(0u, port) {}

EndPointIp4::EndPointIp4(std::uint32_t address, std::uint16_t port)
    : m_address(address), m_port(port), m_textValid(false)
{
}

EndPointIp4::EndPointIp4(unsigned a, unsigned b, unsigned c, unsigned d, std::uint16_t port)
    : EndPointIp4((a & 0xFFu) | (b & 0xFFu) << 8 | (c & 0xFFu) << 16 | (d & 0xFFu) << 24, port)
{
}

EndPointIp4::EndPointIp4(const EndPointIp4& other)
    : Address(other), m_address(other.m_address), m_port(other.m_port), m_textValid(false)
{
    lockSingletonMutex();
    m_text = other.m_text;
    m_textValid = other.m_textValid;
    unlockSingletonMutex();
}

EndPointIp4::~EndPointIp4() = default;

void EndPointIp4::accept(IConstAddressVisitor& visitor) const
{
    visitor.visit(*this);
}

const std::string& EndPointIp4::toString() const
{
    lockSingletonMutex();
    if (!m_textValid) {
        StringBuilder text(25);
        for (int shift = 0; shift < 32; shift += 8) {
            if (shift != 0) {
                text.append(".");
            }
            text.append(static_cast<unsigned>((m_address >> shift) & 0xFFu));
        }
        text.append(":");
        text.append(static_cast<unsigned>(m_port));
        m_text = text.toString();
        m_textValid = true;
    }
    unlockSingletonMutex();
    return m_text;
}

int EndPointIp4::compare(const EndPointIp4& a, const EndPointIp4& b)
{
    if (a.m_address != b.m_address) {
        return a.m_address < b.m_address ? -1 : 1;
    }
    if (a.m_port != b.m_port) {
        return a.m_port < b.m_port ? -1 : 1;
    }
    return 0;
}

void EndPointIp4::save(zel::serialization::IOutputArchive& ar, const unsigned int /*version*/) const
{
    ar << boost::serialization::base_object<Address>(*this);
    ar << m_address;
    ar << m_port;
}

void EndPointIp4::load(zel::serialization::IInputArchive& ar, const unsigned int /*version*/)
{
    ar >> boost::serialization::base_object<Address>(*this);
    ar >> m_address;
    ar >> m_port;
    m_textValid = false;
}

} // namespace zel::quornet::service
