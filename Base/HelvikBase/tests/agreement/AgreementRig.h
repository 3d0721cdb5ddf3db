// Test support: App's module object of one type over its test rig (net 1),
// with what it downloads and sends put as the simulated module takes it.
#ifndef HELVIKBASE_TESTS_AGREEMENT_AGREEMENTRIG_H
#define HELVIKBASE_TESTS_AGREEMENT_AGREEMENTRIG_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "HelvikBase/Net.h"
#include "IoFsmTest/DecoderModuleRig.h"
#include "IoFsmTest/RecordingSdoDownload.h"
#include "ModuleTestSupport.h"
#include "ZelGeneral/can/CanMail.h"

namespace agreementtest {

template <typename Module>
struct AgreementRig : fsmtest::DecoderModuleRig<Module> {
    AgreementRig(std::int32_t moduleNumber, std::initializer_list<std::int32_t> statusIds)
        : fsmtest::DecoderModuleRig<Module>(moduleNumber, statusIds)
    {
    }

    Module& makeApp()
    {
        this->module =
            std::make_unique<Module>(this, this->net, this->moduleNumber, false, this->fsm.table, this->io.access(),
                                     &download);
        this->module->setOutputSupervision(false);
        return *this->module;
    }
    // App's configuration message (init) in the simulated module's record
    // buffer of the size given.
    std::vector<std::uint8_t> downloadedRecord(std::uint16_t object, std::size_t bufferSize)
    {
        download.downloads.clear();
        this->module->init();
        std::vector<std::uint8_t> record(bufferSize, 0);
        EXPECT_EQ(1U, download.downloads.size());
        if (download.downloads.size() == 1U) {
            EXPECT_EQ(object, download.downloads[0].index);
            const std::vector<unsigned char>& bytes = download.downloads[0].bytes;
            std::copy(bytes.begin(), bytes.begin() + std::min(bytes.size(), bufferSize), record.begin());
        }
        return record;
    }
    // After the first NMT and a SYNC on the simulated bus, hands App's
    // module the frames with the function codes given as from its own net
    // and module number.
    void feedAfterSync(helviktest::ModuleBus& bus, std::initializer_list<std::uint16_t> functionCodes)
    {
        bus.firstNmt();
        bus.send(0x80);
        this->module->startCycle();
        DDCanFrame frame{};
        for (std::uint32_t wait = 800; bus.app.next(frame, wait); wait = 300) {
            const std::uint16_t functionCode = static_cast<std::uint16_t>(frame.id >> 7);
            if (std::find(functionCodes.begin(), functionCodes.end(), functionCode) != functionCodes.end()) {
                CanMail mail(CanMailHeader(static_cast<std::uint16_t>(this->net), functionCode, false,
                                           this->moduleNumber));
                mail.length = frame.length;
                std::copy(frame.data, frame.data + 8, mail.data);
                this->module->onPdo(mail);
            }
        }
    }
    // The frames App sent with the function code, as mails.
    std::vector<CanMail> sentMails(std::uint16_t functionCode) const
    {
        std::vector<CanMail> mails;
        for (const CanMail& mail : this->sent) {
            if (mail.functionCode == functionCode) {
                mails.push_back(mail);
            }
        }
        return mails;
    }

    // App writes its outputs; what it sent before is passed over.
    void writeOutputs()
    {
        this->sent.clear();
        this->module->writeOutputs();
    }
    // The frames App sent with the function code, taken by the simulated
    // output block in their order; their count.
    template <typename Block>
    std::size_t deliver(std::uint16_t functionCode, Block& block) const
    {
        const std::vector<CanMail> mails = sentMails(functionCode);
        for (const CanMail& mail : mails) {
            block.receive(mail);
        }
        return mails.size();
    }

    fsmtest::RecordingSdoDownload download;
};

// Net 0 of the simulated bus with unit 0 of the family given, after the
// unit's boot-up frame.
inline Net& installUnitZero(helviktest::ModuleBus& bus, const ZelList<HwUnitNo>* NetUnits::*family,
                            const std::string& bootUp)
{
    Net& net = bus.installUnitZero(family);
    EXPECT_EQ(bootUp, bus.next());
    return net;
}

// Runs the module and the net until the module answers the frame (it takes
// messages), then passes over what it sent.
inline void runUntilAnswered(helviktest::ModuleBus& bus, Task& module, std::uint32_t id,
                             const std::vector<std::uint8_t>& bytes)
{
    bus.run({&module});
    EXPECT_TRUE(bus.answers(id, bytes));
    bus.drain();
}

// App's frames sent to the simulated bus under the CAN id.
inline void sendToSimulated(helviktest::ModuleBus& bus, std::uint32_t id, const std::vector<CanMail>& mails)
{
    for (const CanMail& mail : mails) {
        bus.send(id, std::vector<std::uint8_t>(mail.data, mail.data + mail.length));
    }
}

// The frames with the function codes given that the simulated bus carries
// after the first NMT and a SYNC, as texts.
inline std::vector<std::string> framesAfterSync(helviktest::ModuleBus& bus,
                                                std::initializer_list<std::uint16_t> functionCodes)
{
    bus.firstNmt();
    bus.send(0x80);
    std::vector<std::string> frames;
    DDCanFrame frame{};
    for (std::uint32_t wait = 800; bus.app.next(frame, wait); wait = 300) {
        if (std::find(functionCodes.begin(), functionCodes.end(), frame.id >> 7) != functionCodes.end()) {
            frames.push_back(helviktest::frameText(frame));
        }
    }
    return frames;
}

} // namespace agreementtest

#endif
