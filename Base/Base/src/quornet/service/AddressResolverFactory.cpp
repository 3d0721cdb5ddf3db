#include "Base/quornet/service/AddressResolverFactory.h"

#include "Base/init/ProgramOptions.h"
#include "Base/quornet/service/AddressTranslatorBuilder.h"
#include "Hw/file_shell.h"
#include "ZelBasic/FileParseException.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/file/ZelFileFactory.h"
#include "ZelGeneral/quornet/service/AddressComparator.h"
#include "ZelGeneral/quornet/service/IConstAddressVisitor.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"

#include <atomic>
#include <mutex>

namespace zel::quornet::service {

namespace {

const char kAddressFile[] = "quoraddress.txt";

std::atomic<bool> s_malformedAddressFileReported{false};

// The translator of the address file. A malformed file is treated as a
// missing one: its error is printed (once in the program, since resolvers
// are made again and again) and the addresses pass unchanged.
std::shared_ptr<IAddressTranslator> fileTranslator(zel::hw::IOsShell* osShell)
{
    AddressTranslatorBuilder builder(osShell);
    builder.set("FileName", std::string(kAddressFile));
    try {
        return std::shared_ptr<IAddressTranslator>(builder.build());
    } catch (const zel::exception::FileParseException& e) {
        if (!s_malformedAddressFileReported.exchange(true)) {
            printHook("%s, line %d, column %d: %s\n", e.getParsedFileName().c_str(),
                      static_cast<int>(e.getFirstPosition()), static_cast<int>(e.getSecondPosition()),
                      e.getParseMessage().c_str());
            printHook("The address file is not used.\n");
        }
        return std::make_shared<AddressTranslator>();
    }
}

bool addressFileExists(zel::hw::IOsShell* osShell)
{
    const ZelFileInfo info(FILE_TYPE_DISK, DISK_APPLICATION, ZelString(kAddressFile), FORMAT_STANDARD,
                           FSH_isUpperCaseNames(), osShell);
    std::shared_ptr<ZelFile> file = ZelFileFactory().create(info);
    if (!file || !file->open(ZelText::BinaryRead)) {
        return false;
    }
    file->close();
    return true;
}

class SystemResolver {
public:
    SystemResolver() : resolver(AddressResolverFactory(kSimulatedPlatform).create()) {}
    std::shared_ptr<AddressResolverBase> resolver;
};

// Module addresses become their modules' addresses; others stay.
class ModuleToNetwork : public ConstAddressVisitorAdapter {
public:
    ModuleToNetwork(const IAddressResolver& resolver, AddressPtr address)
        : m_resolver(resolver), result(std::move(address))
    {
    }
    void visit(const ModuleAddress& address) override { result = m_resolver.getAddress(address.getModuleNumber()); }

private:
    const IAddressResolver& m_resolver;

public:
    AddressPtr result;
};

class SystemInternetAddressFactoryImpl : public IInternetAddressFactory {
public:
    SystemInternetAddressFactoryImpl() : m_resolver(AddressResolverFactory(kSimulatedPlatform).create()) {}

    AddressPtr create(const AddressPtr& address) override
    {
        ModuleToNetwork visitor(*m_resolver, address);
        address->accept(visitor);
        return visitor.result;
    }

private:
    std::shared_ptr<AddressResolverBase> m_resolver;
};

int compareModuleWithEndPoint(const ModuleAddress& module, const EndPointIp4& endPoint)
{
    return GlobalAddressComparator::instance()->compare(*getAddressOfModule(module.getModuleNumber()), endPoint);
}

int compareEndPointWithModule(const EndPointIp4& endPoint, const ModuleAddress& module)
{
    return -compareModuleWithEndPoint(module, endPoint);
}

} // namespace

std::shared_ptr<AddressResolverBase> AddressResolverFactory::create() const
{
    if (m_simulated) {
        std::shared_ptr<IAddressTranslator> translator = fileTranslator(m_osShell);
        return std::make_shared<AddressResolverSim>(translator, getPortOption());
    }
    std::shared_ptr<IAddressTranslator> translator =
        addressFileExists(m_osShell) ? fileTranslator(m_osShell) : std::make_shared<detail::NoTranslator>();
    return std::make_shared<AddressResolverTgt>(currentModuleNumber(), new EndPointIp4(127, 0, 0, 1, 19000),
                                                translator);
}

AddressResolverBase& getSystemAddressResolver()
{
    return *Singleton<SystemResolver>::getInstance()->resolver;
}

AddressPtr getAddressOfModule(std::int32_t moduleNumber)
{
    return getSystemAddressResolver().getAddress(moduleNumber);
}

EndPointIp4 getLocalEndPoint(std::int32_t moduleNumber)
{
    std::uint16_t port = 19000;
    const AddressPtr address = AddressResolverFactory(kSimulatedPlatform).create()->getAddress(moduleNumber);
    if (const auto* endPoint = dynamic_cast<const EndPointIp4*>(address.get())) {
        port = endPoint->getPort();
    }
    return EndPointIp4(getBindOption(), port);
}

EndPointIp4 getLocalEndPoint()
{
    return getLocalEndPoint(currentModuleNumber());
}

std::vector<EndPointIp4> getAcceptedPeers()
{
    AddressResolverBase& resolver = getSystemAddressResolver();
    std::vector<EndPointIp4> accepted;
    for (std::int32_t module : resolver.getModuleNumbers()) {
        if (const auto* endPoint = dynamic_cast<const EndPointIp4*>(resolver.getAddress(module).get())) {
            accepted.push_back(*endPoint);
        }
    }
    return accepted;
}

IInternetAddressFactory* getSystemInternetAddressFactory()
{
    return Singleton<SystemInternetAddressFactoryImpl>::getInstance();
}

void registerModuleAddressComparisons()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& dispatcher = GlobalAddressComparator::instance()->getDispatcher();
        dispatcher.add<ModuleAddress, EndPointIp4>(&compareModuleWithEndPoint);
        dispatcher.add<EndPointIp4, ModuleAddress>(&compareEndPointWithModule);
    });
}

} // namespace zel::quornet::service
