// The pairing of lock policies and threading models in the machines: a
// machine locked by a CriticalSection records its trace with the
// multi-thread model, a NoLock machine with the single-thread model.
#ifndef ZELGENERAL_FSM_DETAIL_THREADINGMODEL_H
#define ZELGENERAL_FSM_DETAIL_THREADINGMODEL_H

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/RefCountingObject.h"
#include "ZelGeneral/util/NoLock.h"

namespace zel::fsm::detail {

template <class LockPolicy>
struct ThreadingModelOf;

template <>
struct ThreadingModelOf<zel::thread::NoLock> {
    using Type = zel::util::SingleThread;
};

template <>
struct ThreadingModelOf<zel::thread::CriticalSection> {
    using Type = zel::util::MultiThread;
};

template <class ThreadingModel>
struct LockOf;

template <>
struct LockOf<zel::util::SingleThread> {
    using Type = zel::thread::NoLock;
};

template <>
struct LockOf<zel::util::MultiThread> {
    using Type = zel::thread::CriticalSection;
};

} // namespace zel::fsm::detail

#endif
