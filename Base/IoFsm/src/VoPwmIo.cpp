/*
 * Runs one PWM I/O module on the CAN net. Incoming process data is routed by function code to the
 * digital inputs, one of the two analog parts or the report handler, and writeOutputs sends one
 * output frame per block. The constructor fills m_blocks, which writeOutputs and
 * setOutputSupervision dereference without a check.
 */
#include "IoFsm/VoPwmIo.h"

#include "Base/iomodules/PwmIoLayout.h"

VoPwmIo::VoPwmIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                 zel::io::IIoTable& table, DataBaseAccess database,
                 zel::can_open::ICanOpenSDOClientDownload* download)
    : VoReportingIo(process, net, moduleNumber, master, table, database, download,
                    Configuration{"VoPwmIo", 239, 243, kConfigurationIndex, -82, -83, kFirstModuleNumber, 135, 249,
                                  254}),
      m_ain0(net, moduleNumber, 0, table, ownerIdent(process), database),
      m_ain1(net, moduleNumber, 1, table, ownerIdent(process), database),
      m_digin(net, moduleNumber, table, ownerIdent(process), database)
{
    for (int block = 0; block < pwmio::kBlocks; ++block) {
        m_blocks[block] =
            std::make_unique<VoPwmIoOut>(net, moduleNumber, master, block, table, ownerIdent(process), database);
    }
    // The flag decides whether a frame may reach the module outside the read phase: input values
    // wait for the read window, reports do not.
    connect(pwmio::kDigitalInFunction, false);
    connect(pwmio::kAnalogInFunction, false);
    connect(pwmio::kReportFunction, true);
}

VoPwmIo::~VoPwmIo() = default;

void VoPwmIo::onPdo(CanMail& mail)
{
    switch (mail.functionCode) {
    case pwmio::kDigitalInFunction:
        m_digin.take(mail);
        break;
    case pwmio::kAnalogInFunction:
        onAnalogPdo(mail);
        break;
    case pwmio::kReportFunction:
        onReport(mail);
        break;
    default:
        reportUnknownFunction(mail.functionCode);
        break;
    }
}

void VoPwmIo::onAnalogPdo(CanMail& mail)
{
    // An empty frame has no group byte, so it gets -1 and reaches neither part; a group other than
    // 0 or 1 is dropped the same way.
    const std::int32_t group = mail.length > 0 ? pwmio::analogGroupOf(mail.data) : -1;
    if (group == 0) {
        m_ain0.take(mail);
    } else if (group == 1) {
        m_ain1.take(mail);
    }
}

void VoPwmIo::writeOutputs()
{
    for (auto& block : m_blocks) {
        writePart(*block, pwmio::kOutFunction);
    }
}

void VoPwmIo::setOutputSupervision(bool on)
{
    for (auto& block : m_blocks) {
        block->setSupervision(on);
    }
}
