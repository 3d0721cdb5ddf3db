#include "HelvikBase/OperatorUnits.h"

#include "Base/iomodules/MuLayout.h"
#include "Hw/PrintList.h"

namespace {

constexpr std::int32_t kMuPostCheck = 59;
constexpr std::int32_t kGuiMuPostCheck = 38;

} // namespace

OperatorUnit::OperatorUnit(const char* source, std::int32_t postLine, std::int32_t typeCode)
    : SyncSupervisedModule(source, postLine, m_heartbeat),
      m_typeCode(typeCode)
{
}

void OperatorUnit::start(std::uint16_t net, std::int32_t unitIndex)
{
    createTask("Net%1ld_MU_process_%1ld", net, m_typeCode, unitIndex, kPriority);
    m_heartbeat.start(net, getModuleNumber());
}

void OperatorUnit::handle(const CanMail& mail)
{
    switch (mail.functionCode) {
    case 0:
        if (takeFirstNmt()) {
            registerFunction(mu::kLedFunction);
            registerFunction(mu::kDisplayFunction);
            setUpItems(getNetNumber(), getModuleNumber());
        }
        break;
    case 1:
        if (!nmtSeen()) {
            break;
        }
        if (!silent()) {
            sendInputs();
        }
        syncHandled();
        break;
    case mu::kLedFunction:
        takeLeds(mail);
        break;
    case mu::kDisplayFunction:
        takeDisplay(mail);
        break;
    case mu::kInitFunction:
        if (mail.data[0] == mu::kInitSendCommand) {
            setSupervisionTime(mail.data[mu::kSupervisionTimeByte]);
            takeSilentFlag(mail.data[mu::kInitFlagsByte]);
            printText("%s got Init Send Message", name());
        } else if (mail.data[0] == mu::kInitSyncCommand) {
            printText("%s got Init Sync Message", name());
        }
        break;
    default:
        break;
    }
}

TextOperatorUnit::TextOperatorUnit(const char* source, MuVariant variant, std::int32_t typeCode)
    : PanelOperatorUnit(source, kMuPostCheck, variant, typeCode)
{
}

GuiOperatorUnit::GuiOperatorUnit(const char* source, MuVariant variant, std::int32_t typeCode)
    : PanelOperatorUnit(source, kGuiMuPostCheck, variant, typeCode),
      m_jogDial()
{
}

MU::MU(std::int32_t typeCode) : TextOperatorUnit("HelvikBase/Source/MU", MuVariant::Mu, typeCode) {}

MU3::MU3(std::int32_t typeCode) : TextOperatorUnit("HelvikBase/Source/MU3", MuVariant::Mu3, typeCode) {}

SafeMu::SafeMu(std::int32_t typeCode) : GuiOperatorUnit("HelvikBase/Source/SafeMu", MuVariant::SafeMu, typeCode) {}

SdeMu::SdeMu(std::int32_t typeCode) : GuiOperatorUnit("HelvikBase/Source/SdeMu", MuVariant::SdeMu, typeCode) {}
