// Test support: a module object (net 1 unless told) over the state machine
// fixture's I/O table and the items' test database; the owner keeps what
// the module sends.
#ifndef IOFSMTEST_MODULERIG_H
#define IOFSMTEST_MODULERIG_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "IoFsm/PDOBase.h"
#include "IoFsmTest/IoFsmTestSupport.h"
#include "IoFsmTest/IoItemTestSupport.h"

namespace fsmtest {

// A frame's data bytes.
typedef std::vector<unsigned char> ModuleFrame;

// The bytes the part packs into a buffer of the room given.
inline ModuleFrame packed(PDOBase& part, long room = 8)
{
    ModuleFrame buffer(static_cast<std::size_t>(std::max(room, 1L)), 0);
    const long used = part.serialize(buffer.data(), room, true);
    buffer.resize(static_cast<std::size_t>(std::max(used, 0L)));
    return buffer;
}

// A module object of the class given over the state machine fixture's I/O
// table and the items' test database; the owner keeps what the module
// sends. The user adds its items to the table, then opens the database.
template <typename Module>
class ModuleRig : public IIoModuleOwner {
public:
    explicit ModuleRig(std::int32_t moduleNumber) : moduleNumber(moduleNumber)
    {
        // The items' fixture installs a module information of its own; the
        // module numbers here are the state machine fixture's.
        ModuleInfoProvider::instance()->setModuleInfo(&fsm.info);
        fsm.table.setMachineType(BitMask128(1));
    }

    ProcessIdent getProcessIdent() const override { return io.process; }
    void postToSelf(const Message&) override {}
    void canSend(const CanMail& mail) override { sent.push_back(mail); }

    Module& make(bool master = false)
    {
        module = std::make_unique<Module>(this, net, moduleNumber, master, fsm.table, io.access());
        module->setOutputSupervision(false);
        return *module;
    }
    void receive(std::uint16_t functionCode, const ModuleFrame& bytes)
    {
        CanMail mail(CanMailHeader(static_cast<std::uint16_t>(net), functionCode, false, moduleNumber));
        mail.length = static_cast<std::uint16_t>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), mail.data);
        module->onPdo(mail);
    }
    // The frames sent with the function code, as bytes.
    std::vector<ModuleFrame> frames(std::uint16_t functionCode) const
    {
        std::vector<ModuleFrame> out;
        for (const CanMail& mail : sent) {
            if (mail.functionCode == functionCode) {
                out.emplace_back(mail.data, mail.data + mail.length);
            }
        }
        return out;
    }

    FsmFixture fsm;
    iotest::IoItemFixture io;
    std::int32_t net = 1;
    std::int32_t moduleNumber;
    std::vector<CanMail> sent;
    std::unique_ptr<Module> module;

protected:
    // The test database over the table's items, with the outputs clocked.
    void openDataBase()
    {
        io.db.reset();
        io.db = std::make_unique<iotest::IoTestDataBase>(&io.table, &io.nvRam);
        for (const auto& output : io.outputs) {
            io.db->clocked[output->getId()] = output.get();
        }
    }
};

} // namespace fsmtest

#endif
