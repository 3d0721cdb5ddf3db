#include "ZelGeneral/quornet/service/ModuleAddress.h"

#include <atomic>
#include <cstdio>
#include <vector>

#include <boost/serialization/base_object.hpp>

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/quornet/service/IConstAddressVisitor.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::quornet::service::ModuleAddress)

namespace zel::quornet::service {

namespace {

using SharedModules = std::vector<boost::intrusive_ptr<const ModuleAddress>>;

std::atomic<const SharedModules*> g_sharedModules{nullptr};

const SharedModules& sharedModules()
{
    return *createOnce(g_sharedModules, [] {
        auto* table = new SharedModules();
        table->reserve(ModuleAddress::kSharedModules);
        for (std::int32_t number = 0; number < ModuleAddress::kSharedModules; ++number) {
            table->emplace_back(new ModuleAddress(number));
        }
        return table;
    });
}

} // namespace

ModuleAddress::ModuleAddress() : ModuleAddress(0) {}

ModuleAddress::ModuleAddress(std::int32_t moduleNumber) : m_moduleNumber(moduleNumber), m_textValid(false) {}

ModuleAddress::ModuleAddress(const ModuleAddress& other)
    : Address(other), m_moduleNumber(other.m_moduleNumber), m_textValid(false)
{
}

ModuleAddress::~ModuleAddress() = default;

boost::intrusive_ptr<const ModuleAddress> ModuleAddress::create(std::int32_t moduleNumber)
{
    if (static_cast<std::uint32_t>(moduleNumber) >= static_cast<std::uint32_t>(kSharedModules)) {
        return boost::intrusive_ptr<const ModuleAddress>(new ModuleAddress(moduleNumber));
    }
    return sharedModules()[static_cast<std::size_t>(moduleNumber)];
}

void ModuleAddress::accept(IConstAddressVisitor& visitor) const
{
    visitor.visit(*this);
}

const std::string& ModuleAddress::toString() const
{
    lockSingletonMutex();
    if (!m_textValid) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", static_cast<int>(m_moduleNumber));
        m_text = text;
        m_textValid = true;
    }
    unlockSingletonMutex();
    return m_text;
}

void ModuleAddress::save(zel::serialization::IOutputArchive& ar, const unsigned int /*version*/) const
{
    ar << boost::serialization::base_object<Address>(*this);
    ar << m_moduleNumber;
}

void ModuleAddress::load(zel::serialization::IInputArchive& ar, const unsigned int /*version*/)
{
    ar >> boost::serialization::base_object<Address>(*this);
    ar >> m_moduleNumber;
    m_textValid = false;
}

int compareModuleAddresses(const ModuleAddress& a, const ModuleAddress& b)
{
    if (a.getModuleNumber() < b.getModuleNumber()) {
        return -1;
    }
    return a.getModuleNumber() == b.getModuleNumber() ? 0 : 1;
}

} // namespace zel::quornet::service
