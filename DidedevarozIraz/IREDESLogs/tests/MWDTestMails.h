// The MWD tests' reading of the samples that reached a receiver.
#ifndef IREDESLOGS_TESTS_MWDTESTMAILS_H
#define IREDESLOGS_TESTS_MWDTESTMAILS_H

#include <gtest/gtest.h>

#include <vector>

#include "IREDESLogs/MWDMails.h"
#include "RigCommonTest/RecordingMailSink.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace mwdtest {

// The MWDMails waiting at the receiver, oldest first; any other mail, or
// one of another size, fails the test.
inline std::vector<rb::MWDMail> takeSamples(rigc::test::RecordingMailSink& sink)
{
    std::vector<rb::MWDMail> samples;
    for (ZelMail mail : sink.take()) {
        EXPECT_EQ(rb::MWDMail::kMessageId, mail.getMsgId());
        EXPECT_EQ(rb::MWDMail::kPayloadSize, mail.getPayloadSize());
        rb::MWDMail sample;
        sample.fromMail(mail);
        samples.push_back(sample);
    }
    return samples;
}

} // namespace mwdtest

#endif
