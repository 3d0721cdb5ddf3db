// The process layer against its bare platform.
//
//   BM_MailServerRoundTrip: the benchmark thread, registered as a process,
//       sends a mail through the mail server to an echo process, which
//       replies to the sender; one mail in flight at a time.
//   BM_BareMailboxRoundTrip: the same ping-pong of 232-byte records between
//       the benchmark thread and an OS-shell task over two bare mailboxes.
//   BM_TimerProcess10ms: a continuous ZelTimer of 10 ms mailing the
//       benchmark thread; lateness of each mail after the one before.
//   BM_ClockNanosleep10ms: relative 10 ms clock_nanosleep in a loop,
//       measured the same way.
// p50_us / p99_us are the round-trip times or the lateness.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <vector>

#include "BenchLatency.h"
#include "BenchShell.h"
#include "Hw/os_shell.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "ZelGeneral/timer/ZelTimer.h"

namespace {

constexpr std::int32_t kBenchId = 901;
constexpr std::int32_t kEchoId = 902;
constexpr std::int32_t kTimerReceiverId = 903;

// Makes the id a process of this node and registers a mailbox for it.
OSH_Mailbox registeredMailbox(std::int32_t processId)
{
    ProcessMap::instance()->add(ProcessMapEntry(processId, 0, "Bench"));
    OSH_Mailbox box = nullptr;
    OSH_createMailbox(&box, MessageSize{ZelMail::getMailSize()}, MailboxSize{8}, MailboxName{"Bench"});
    MailServer::instance()->registerProcess(ProcessIdent(processId), box);
    return box;
}

class EchoProcess : public ZelProcess {
public:
    EchoProcess()
        : ZelProcess(kEchoId, ProcessSetup{TaskPriority{30}, StackSize{0x4000}, MailboxSize{8}}, "Echo", nullptr, true)
    {
    }
    void run() override
    {
        ZelMail mail;
        for (;;) {
            receive(mail);
            const ProcessIdent sender = mail.getSender();
            mail.setSender(getProcessIdent().getProcessId(), 0);
            MailServer::instance()->send(sender, mail);
        }
    }
};

void BM_MailServerRoundTrip(benchmark::State& state)
{
    ensureShell("BenchProcess");
    static OSH_Mailbox own = registeredMailbox(kBenchId);
    static EchoProcess* echo = [] {
        ProcessMap::instance()->add(ProcessMapEntry(kEchoId, 0, "Echo"));
        EchoProcess* process = new EchoProcess;
        process->resume();
        return process;
    }();
    const ProcessIdent echoIdent = echo->getProcessIdent();
    std::vector<std::int64_t> samples;
    samples.reserve(static_cast<std::size_t>(state.max_iterations));
    ZelMail mail;
    for (auto _ : state) {
        const std::int64_t start = nowNs();
        mail.setSender(kBenchId, 0);
        mail.putLong(1);
        MailServer::instance()->send(echoIdent, mail);
        OSH_receiveMail(own, mail.data());
        samples.push_back(nowNs() - start);
    }
    reportPercentiles(state, samples);
}

struct BareEcho {
    OSH_Mailbox request = nullptr;
    OSH_Mailbox reply = nullptr;
};

void bareEcho(void* data)
{
    BareEcho* echo = static_cast<BareEcho*>(data);
    unsigned char record[ZelMail::kMailSize];
    for (;;) {
        OSH_receiveMail(echo->request, record);
        OSH_sendMail(echo->reply, record);
    }
}

void BM_BareMailboxRoundTrip(benchmark::State& state)
{
    ensureShell("BenchProcess");
    static BareEcho* echo = [] {
        BareEcho* created = new BareEcho;
        OSH_createMailbox(&created->request, MessageSize{ZelMail::getMailSize()}, MailboxSize{8},
                          MailboxName{"BareRequest"});
        OSH_createMailbox(&created->reply, MessageSize{ZelMail::getMailSize()}, MailboxSize{8},
                          MailboxName{"BareReply"});
        OSH_resumeTask(OSH_createTask("BareEcho", bareEcho, TaskPriority{30}, StackSize{0x4000}, created, true));
        return created;
    }();
    std::vector<std::int64_t> samples;
    samples.reserve(static_cast<std::size_t>(state.max_iterations));
    unsigned char record[ZelMail::kMailSize] = {};
    for (auto _ : state) {
        const std::int64_t start = nowNs();
        OSH_sendMail(echo->request, record);
        OSH_receiveMail(echo->reply, record);
        samples.push_back(nowNs() - start);
    }
    reportPercentiles(state, samples);
}

void BM_TimerProcess10ms(benchmark::State& state)
{
    ensureShell("BenchProcess");
    static OSH_Mailbox own = registeredMailbox(kTimerReceiverId);
    static ZelTimer* timer = new ZelTimer(ProcessIdent(kTimerReceiverId), true, 1);
    timer->setPeriod(10);
    timer->resume();
    timer->start();
    ZelMail mail;
    OSH_receiveMail(own, mail.data());
    std::int64_t previous = nowNs();
    std::vector<std::int64_t> lateness;
    for (auto _ : state) {
        OSH_receiveMail(own, mail.data());
        const std::int64_t now = nowNs();
        lateness.push_back(now - previous - 10000000);
        previous = now;
    }
    timer->stop();
    reportPercentiles(state, lateness);
}

void BM_ClockNanosleep10ms(benchmark::State& state)
{
    const timespec period{0, 10000000};
    std::int64_t previous = nowNs();
    std::vector<std::int64_t> lateness;
    for (auto _ : state) {
        clock_nanosleep(CLOCK_MONOTONIC, 0, &period, nullptr);
        const std::int64_t now = nowNs();
        lateness.push_back(now - previous - 10000000);
        previous = now;
    }
    reportPercentiles(state, lateness);
}

} // namespace

BENCHMARK(BM_MailServerRoundTrip)->Iterations(200000)->UseRealTime();
BENCHMARK(BM_BareMailboxRoundTrip)->Iterations(200000)->UseRealTime();
BENCHMARK(BM_TimerProcess10ms)->Iterations(300)->UseRealTime();
BENCHMARK(BM_ClockNanosleep10ms)->Iterations(300)->UseRealTime();
