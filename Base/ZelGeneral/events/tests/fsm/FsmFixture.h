// A machine without locking whose states, transitions and trace all write
// into one log, so that tests can check the exact order of hooks, actions,
// guards and trace records.
#ifndef ZELGENERAL_TESTS_FSM_FSMFIXTURE_H
#define ZELGENERAL_TESTS_FSM_FSMFIXTURE_H

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FsmTestSupport.h"
#include "ZelBasic/StringBuilder.h"
#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/fsm/InitialTransition.h"
#include "ZelGeneral/util/NoLock.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace fsmtest {

using TestFsm = zel::fsm::Fsm<zel::fsm::IFsm, zel::thread::NoLock>;

struct MachineRig {
    LoggingState* state(const char* name, LoggingState* pSuper = nullptr)
    {
        LoggingState* s = fsm.addElement(new LoggingState(name, log));
        if (pSuper != nullptr) {
            pSuper->addSubState(s);
        }
        return s;
    }

    template <class Ev = EvA>
    LoggingTransition<Ev>* external(const char* name, LoggingState* pSource, zel::fsm::IState* pTarget)
    {
        auto* t = fsm.addElement(new LoggingTransition<Ev>(name, pTarget, log));
        pSource->addTransition(t);
        return t;
    }

    void initial(LoggingState* pState, zel::fsm::IState* pTarget)
    {
        pState->setInitialTransition(fsm.addElement(new zel::fsm::InitialTransition<>(pTarget, nullptr)));
    }

    // Sets the top state, initialises, and starts the log afresh.
    void start(LoggingState* pTop)
    {
        fsm.setTopState(pTop);
        fsm.initialize();
        log.clear();
    }

    // The log with each "#" replaced by the text of its trace event.
    Log traced()
    {
        std::vector<std::string> texts;
        auto it = fsm.getTraceBuffer()->snapshotIterator();
        while (it.hasNext()) {
            boost::intrusive_ptr<zel::fsm::TraceEvent<zel::util::SingleThread>> event;
            it.next(event);
            StringBuilder text;
            event->toString(text);
            texts.resize(std::max<std::size_t>(texts.size(), event->getTimeStamp().getTicks() + 1));
            texts[event->getTimeStamp().getTicks()] = text.toString();
        }
        Log result;
        std::size_t k = 0;
        for (const std::string& line : log) {
            result.push_back(line == "#" ? texts.at(k++) : line);
        }
        return result;
    }

    static const zel::fsm::IState* remembered(zel::fsm::IState* pHistory)
    {
        return pHistory->getInitialTransition()->getTarget();
    }

    Log log;
    // Each reading appends "#" to the log, so that a trace event with tick k
    // stands at the k-th "#" of the log.
    ManualTimeStamps clock{1000, 0, 1, [this] { log.push_back("#"); }};
    TestFsm fsm{"TestFsm", 200, nullptr, zel::thread::NoLock(), &clock};
};

class FsmFixture : public ::testing::Test, public MachineRig {
};

} // namespace fsmtest

#endif
