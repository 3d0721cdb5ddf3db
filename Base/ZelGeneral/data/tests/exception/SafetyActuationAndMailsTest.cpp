/*
 * Checks which flag pairs a safety actuation configuration accepts, what the program's own
 * settings answer, and how the mails around dead threads and output time-outs are laid out. The
 * mail tests write an object into a ZelMail and look at the message id, the cursor or single
 * payload bytes. Where there is content to carry, they read it back into a fresh object. Checking
 * the bytes as well as the round trip matters, since a swapped field order in both writer and
 * reader would still read back correctly.
 */
#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/database/OutputTimeoutMail.h"
#include "ZelGeneral/exception/DeadThreadMail.h"
#include "ZelGeneral/exception/SafetyActuationConfiguration.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"
#include "ZelGeneral/exception/ThreadInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

using zel::exception::DeadThreadMail;
using zel::exception::DisableOutputMail;
using zel::exception::SafetyActuationConfiguration;

TEST(SafetyActuationConfigurationTest, AllowedCombinationsAnswerTheirFlags)
{
    // The fourth pair, true with false, is the one the constructor refuses.
    const bool combinations[][2] = {{false, false}, {false, true}, {true, true}};
    for (const auto& flags : combinations) {
        const SafetyActuationConfiguration configuration(flags[0], flags[1]);
        EXPECT_EQ(flags[0], configuration.getFirstFlag());
        EXPECT_EQ(flags[1], configuration.getSecondFlag());
    }
}

TEST(SafetyActuationConfigurationTest, CatchingWithoutSecondFlagIsRefused)
{
    // The refusal shows twice: as an exception carrying the text, and as exactly one reported
    // failed check.
    FailedChecks checks;
    const std::string text = failuretest::thrownText<zel::assert::AssertEqualFailure<bool>>(
        [] { SafetyActuationConfiguration refused(true, false); });
    EXPECT_NE(std::string::npos, text.find("Not allowed combination")) << text;
    EXPECT_EQ(1u, checks.count());
}

TEST(SafetyActuationConfigurationTest, ProgramSettingsCatchNothingAndNameNoOwner)
{
    EXPECT_FALSE(SafetyActuationSettings::getConfiguration().getFirstFlag());
    EXPECT_FALSE(SafetyActuationSettings::getConfiguration().getSecondFlag());
    // Preset to 5, 5, 5 so that the last check can tell an untouched output argument from one that
    // was cleared.
    ProcessIdent owner(5, 5, 5);
    EXPECT_FALSE(SafetyActuationSettings::instance()->getOutputOwner(owner));
    EXPECT_EQ(ProcessIdent(5, 5, 5), owner);
}

TEST(DeadThreadMailTest, RoundTripStartsWithTheProcessId)
{
    // The constructor takes the process id last, while ProcessIdent takes it first: (2, 1, 0x0304)
    // reads back as (0x0304, 1, 2).
    const DeadThreadMail written(2, 1, 0x0304, "LeverProcess");
    ZelMail mail;
    written.toMail(mail);
    EXPECT_EQ(-26, mail.getMsgId());
    // The low byte comes first, so 0x0304 starts with 04, 03. The identity fills 12 bytes and the
    // name of 12 letters takes 13.
    EXPECT_EQ(0x04, mail.payload()[0]);
    EXPECT_EQ(0x03, mail.payload()[1]);
    EXPECT_EQ(12 + 13, mail.getCursor());

    DeadThreadMail read;
    read.fromMail(mail);
    EXPECT_EQ(ProcessIdent(0x0304, 1, 2), read.getIdent());
    EXPECT_STREQ("LeverProcess", read.getName().c_str());
}

TEST(DeadThreadMailTest, DisableOutputMailHasNoPayload)
{
    ZelMail mail;
    // Gives the mail some content beforehand, which toMail must drop for the size to be 0.
    mail.putLong(1);
    DisableOutputMail().toMail(mail);
    mail.setReceiver(1, 0, 0);
    EXPECT_EQ(0, mail.getPayloadSize());
    EXPECT_EQ(-27, mail.getMsgId());
}

TEST(DeadThreadMailTest, ThreadInfoText)
{
    // The text puts the third number before the second: (17, 2, 3) gives HwU=3, then Inst=2.
    const zel::exception::ThreadInfo info("Io", ProcessIdent(17, 2, 3));
    EXPECT_STREQ("PId=17 HwU=3 Inst=2", info.toText().c_str());
}

TEST(OutputTimeoutMailTest, ItemIndexAndUnitTravel)
{
    zel::exception::OutputTimeoutMail fresh;
    EXPECT_EQ(-1, fresh.getIdent().id);
    EXPECT_EQ(ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOrZero(), fresh.getIdent().unit)
        << "unit -3 becomes the own unit";

    DataBaseIdent ident(1200, 4, 7);
    ident.allUnits = true;
    zel::exception::OutputTimeoutMail written;
    written.set(ident);
    ZelMail mail;
    written.toMail(mail);
    // Three numbers of four bytes each: the id in bytes 0 to 3, then the index from byte 4, then
    // the unit.
    EXPECT_EQ(12, mail.getCursor());
    EXPECT_EQ(7, mail.payload()[4]) << "index before unit";

    zel::exception::OutputTimeoutMail read;
    read.fromMail(mail);
    EXPECT_EQ(1200, read.getIdent().id);
    EXPECT_EQ(4, read.getIdent().unit);
    EXPECT_EQ(7, read.getIdent().index);
    EXPECT_FALSE(read.getIdent().allUnits) << "allUnits does not travel";
}
