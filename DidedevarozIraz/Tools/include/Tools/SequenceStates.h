// The state and step classes of a sequence machine over its data object
// (the automatic drilling's, the automatic shutdown's), each named as its
// class. The work of each is its own, defined with the machine's steps:
//
//     RB_SEQUENCE_STATE(Name, Data);            a state with its onEntry
//     RB_SEQUENCE_STATE_WITH_EXIT(Name, Data);  a state with its onEntry and
//                                               onExit
//     RB_SEQUENCE_ACTION(Name, Ev, Data);       an internal transition on Ev
//                                               with its action
//
// Each stands where a class definition may stand and needs the semicolon
// after it. ruDedu::tools::SequenceTop<Data> is the top state "STop",
// without work of its own.
#ifndef TOOLS_SEQUENCESTATES_H
#define TOOLS_SEQUENCESTATES_H

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/InternalTransition.h"
#include "ZelGeneral/fsm/State.h"

namespace ruDedu::tools {

template <class Data>
class SequenceTop : public zel::fsm::State<Data> {
public:
    explicit SequenceTop(Data* data) : zel::fsm::State<Data>(ZelString("STop"), data) {}
};

} // namespace ruDedu::tools

#define RB_SEQUENCE_STATE(Name, Data)                                                                                  \
    class Name : public ::zel::fsm::State<Data> {                                                                      \
    public:                                                                                                            \
        explicit Name(Data* data) : State(ZelString(#Name), data) {}                                                   \
                                                                                                                       \
    protected:                                                                                                         \
        void onEntry(const ::zel::events::Event& event) override;                                                      \
    }

#define RB_SEQUENCE_STATE_WITH_EXIT(Name, Data)                                                                        \
    class Name : public ::zel::fsm::State<Data> {                                                                      \
    public:                                                                                                            \
        explicit Name(Data* data) : State(ZelString(#Name), data) {}                                                   \
                                                                                                                       \
    protected:                                                                                                         \
        void onEntry(const ::zel::events::Event& event) override;                                                      \
        void onExit(const ::zel::events::Event& event) override;                                                       \
    }

#define RB_SEQUENCE_ACTION(Name, Ev, Data)                                                                             \
    class Name : public ::zel::fsm::InternalTransition<Ev, 0, Data> {                                                  \
    public:                                                                                                            \
        explicit Name(Data* data) : InternalTransition(ZelString(#Name), data) {}                                      \
                                                                                                                       \
    protected:                                                                                                         \
        void action(const Ev& event) override;                                                                         \
    }

#endif
