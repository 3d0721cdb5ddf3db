// zel::quornet::service::AddressTranslatorBuilder: makes the address
// translator of an address file on the application disk, named by the
// property "FileName" (std::string).
//
// build: a file that cannot be opened gives an empty translator (no
// error); otherwise the file is parsed (AddressTranslatorParser) and
// closed, and a malformed file throws its FileParseException, which names
// the file, the line and the column. The OS shell
// resolves the disk (null: the process-wide one).
#ifndef BASE_QUORNET_SERVICE_ADDRESSTRANSLATORBUILDER_H
#define BASE_QUORNET_SERVICE_ADDRESSTRANSLATORBUILDER_H

#include <memory>

#include "Base/quornet/service/AddressTranslator.h"
#include "Hw/OsShell.h"
#include "ZelGeneral/util/Properties.h"

namespace zel::quornet::service {

class AddressTranslatorBuilder : public zel::util::Properties {
public:
    explicit AddressTranslatorBuilder(zel::hw::IOsShell* osShell = nullptr) : m_osShell(osShell) {}

    std::unique_ptr<AddressTranslator> build();

private:
    zel::hw::IOsShell* m_osShell;
};

} // namespace zel::quornet::service

#endif
