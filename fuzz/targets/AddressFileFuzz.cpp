// The address file "quoraddress.txt" on the application disk, read by the
// translator builder as the network set-up reads it. A file that reads
// translates each of its keys to the address it maps to, and each mapped
// address back to a key of the same mapping; a malformed one throws its
// parse exception.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Base/quornet/service/AddressTranslatorBuilder.h"
#include "file/FileTestSupport.h"
#include "FuzzDisks.h"
#include "FuzzSupport.h"
#include "ZelBasic/FileParseException.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    TestDisks& disks = fuzz::disks();
    disks.write(1, "quoraddress.txt", std::string(reinterpret_cast<const char*>(data), size));
    zel::quornet::service::AddressTranslatorBuilder builder(&disks);
    builder.set("FileName", std::string("quoraddress.txt"));
    try {
        const auto translator = builder.build();
        for (const auto& [key, mapped] : translator->getTable()) {
            if (translator->translate(key) != mapped) {
                std::abort();
            }
            const zel::quornet::service::Address& back = translator->reverse(*mapped);
            const zel::quornet::service::AddressPtr backKey(&back);
            if (translator->translate(backKey)->toString() != mapped->toString()) {
                std::abort();
            }
        }
    } catch (const zel::exception::FileParseException&) {
    }
    return 0;
}
