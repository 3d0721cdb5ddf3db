// The simulated resolver module and App's resolver module object: the
// frames the simulated module sends on SYNC, handed to App's module object,
// give App the values the simulator was set to.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "AgreementRig.h"
#include "HelvikBase/ModuleIdentity.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Resolver.h"
#include "IoFsm/VoResolver.h"
#include "ModuleTestSupport.h"

namespace {

using namespace iotest;

// What resolver unit 0 (module 30, node 8) on net 0 of the simulated bus
// sends on one SYNC, set to the values given.
std::vector<CanMail> simulatedResolverFrames(const std::int32_t (&resolvers)[5], std::int32_t encoder,
                                             const std::int32_t (&analog)[6])
{
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
    bus.units.setResolverNetUnits({0});
    Resolver& resolver = agreementtest::installUnitZero(bus, &NetUnits::unitsResolver, "708: 05").get<Resolver>(0);
    bus.run({&resolver});
    for (int k = 0; k < 4; ++k) {
        resolver.setResolverValue(k, resolvers[k]);
    }
    // The flag selects what the pair value is set as: false for the encoder, true for the fifth
    // resolver, which the loop above leaves out.
    resolver.setResolverPair(encoder, false);
    resolver.setResolverPair(resolvers[4], true);
    for (int k = 0; k < 6; ++k) {
        resolver.setResolverInput(k, analog[k]);
    }
    bus.firstNmt();
    bus.send(0x80);
    std::vector<CanMail> mails;
    DDCanFrame frame{};
    // Waits longer for the first frame than for the following ones, and ends once no frame comes
    // within the wait.
    for (std::uint32_t wait = 800; bus.app.next(frame, wait); wait = 300) {
        // The shift drops the seven node bits and keeps the function code: 0x188 from node 8
        // becomes 3. The mail carries module 31, App's number, not the simulated module's 30.
        CanMail mail(CanMailHeader(1, static_cast<std::uint16_t>(frame.id >> 7), false, 31));
        mail.length = frame.length;
        std::copy(frame.data, frame.data + 8, mail.data);
        mails.push_back(mail);
    }
    return mails;
}

struct ResolverPair : agreementtest::AgreementRig<VoResolver> {
    ResolverPair() : agreementtest::AgreementRig<VoResolver>(31, {-55, -56, -57, -58}) {}

    // Builds the object from the bindings made so far, so bind the channels first. The rig owns
    // it, and the reference must not outlive the rig.
    VoResolver& makeResolver()
    {
        module = std::make_unique<VoResolver>(this, net, moduleNumber, fsm.table, io.access());
        return *module;
    }
};

TEST(ResolverAgreementTest, AppReadsTheValuesTheSimulatedModuleWasSetTo)
{
    ModuleIdentity::setModuleVersion(Resolver::kTypeCode, "1.5");
    // No two values are alike, so a mixed-up channel shows as a wrong number.
    const std::int32_t resolvers[5] = {0x1234, 7, 999, 35999, 0x0ABC};
    const std::int32_t analog[6] = {0x3FF, 0, 1, 0x100, 0x2AA, 0x201};
    const std::vector<CanMail> frames = simulatedResolverFrames(resolvers, 4321, analog);

    struct Binding {
        IoType type;
        std::int32_t channel;
        std::int32_t seen;
    };
    // Channel 35 is read as the encoder here and as the fifth resolver in the second set, so one
    // type per channel needs two App modules.
    const Binding firstModule[] = {
        {VoReResolver, 31, 0x1234}, {VoReResolver, 34, 35999}, {VoReEncoder, 35, 4321}, {VoReAnalogIn, 41, 0x201}};
    const Binding secondModule[] = {
        {VoReResolver, 32, 7}, {VoReResolver, 35, 0x0ABC}, {VoReAnalogIn, 36, 0x3FF}, {VoReAnalogIn, 39, 0x100}};
    // The list holds pointers to the arrays, not their sizes, so both sets must have the four
    // elements the loops below count on.
    for (const auto& bindings : {firstModule, secondModule}) {
        ResolverPair pair;
        for (int element = 0; element < 4; ++element) {
            pair.analogIn(bindings[element].type, bindings[element].channel, element);
        }
        VoResolver& app = pair.makeResolver();
        EXPECT_EQ(4U, frames.size()) << "values, encoder pair, analog inputs and status";
        // Each frame is copied, so the second pass starts from the same unchanged frames.
        for (CanMail frame : frames) {
            app.onPdo(frame);
        }
        // Resolver, encoder and analog values all land in one raw item, at the element given when
        // binding.
        for (int element = 0; element < 4; ++element) {
            EXPECT_EQ(bindings[element].seen, pair.io.readLong(kRawLong, element)) << bindings[element].channel;
        }
    }
}

} // namespace
