// The MU lever modules' frames. The first input byte picks the class by the
// unit's lever-module type (bits 0-1: VoMu, VoSdeMu, VoSafeMu, VoMu3) and
// the module type (bit 2: 13, else 22); the rest are frames as the bus
// hands them: a function-code byte (low four bits), a length byte (modulo
// 9) and that many data bytes. Each frame reaches the module as the I/O
// state machine gives it (SDO answers, emergencies, PDOs), then the module
// runs a cycle and writes its outputs. Every frame it sends is a CAN frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "IoFsm/VoMuModule.h"
#include "IoFsmTest/IoFsmTestSupport.h"
#include "IoFsmTest/IoItemTestSupport.h"
#include "IoModuleFrames.h"
#include "ZelGeneral/can/MuTypeTable.h"

namespace {

// Unit index 1 in the fixture's module information.
constexpr std::int32_t kModule = 91;
constexpr std::int32_t kUnit = 1;

class MuRig : public IIoModuleOwner {
public:
    MuRig()
    {
        ModuleInfoProvider::instance()->setModuleInfo(&fsm.info);
        const struct {
            std::int32_t id;
            std::int32_t type;
            std::int32_t elements;
        } rows[] = {{kMuLeverData, DB_KIND_LONG, 16},   {kMuLeverButtonData, DB_KIND_DWORD, 2},
                    {kMuStatusData, DB_KIND_WORD, 2},   {kMuStatusStatus, DB_KIND_DWORD, 2},
                    {kMuStatusLayoutId, DB_KIND_WORD, 2}, {kMuTextReply, DB_KIND_WORD, 2},
                    {kMuLedData, DB_KIND_DWORD, 6},     {kMuJogDial, DB_KIND_LONG, 2},
                    {kMuMessageCounter, DB_KIND_LONG, 2}, {kMuVehicleReady, DB_KIND_BOOL, 2},
                    {kOuShutdownTime, DB_KIND_LONG, 2}, {kMuNetworkProblem, DB_KIND_BOOL, 2},
                    {kBlockOutMuTraffic, DB_KIND_BOOL, 2}, {kMuUseCloseOnLinkRelayMode, DB_KIND_BOOL, 2},
                    {kSafeMuStatus1, DB_KIND_DWORD, 2}, {kSafeMuStatus2, DB_KIND_DWORD, 2}};
        for (const auto& row : rows) {
            const double low = row.type == DB_KIND_LONG ? -1e6 : 0.0;
            const double high = row.type == DB_KIND_BOOL ? 1.0 : 4294967295.0;
            io.table.addItem(DataBaseTableItem(row.id, "DBI_MU_FUZZ", row.type, 1, 0, row.elements, low, 0.0, high,
                                               0, nullptr, -1));
        }
        io.db.reset();
        io.db = std::make_unique<iotest::IoTestDataBase>(&io.table, &io.nvRam);
    }

    ProcessIdent getProcessIdent() const override { return io.process; }
    void postToSelf(const Message&) override {}
    void canSend(const CanMail& mail) override
    {
        if (mail.length > 8) {
            std::abort();
        }
    }

    fsmtest::FsmFixture fsm;
    iotest::IoItemFixture io;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    if (size == 0) {
        return 0;
    }
    MuRig rig;
    MuTypeTable::instance().set(kUnit, static_cast<MuType>(data[0] & 3), 0, false);
    const std::int32_t moduleType = (data[0] & 4) != 0 ? VoMuModule::kMuModuleType : VoMuModule::kMuT2ModuleType;
    std::unique_ptr<IOBase> module =
        createMuModuleOfType(moduleType, &rig, 0, kModule, rig.fsm.table, rig.io.access());
    if (module == nullptr) {
        std::abort();
    }
    module->init();
    fuzz::feedIoModuleFrames(*module, 0, kModule, data, size, 1);
    MuTypeTable::instance().set(kUnit, VoMuType, 0, false);
    return 0;
}
