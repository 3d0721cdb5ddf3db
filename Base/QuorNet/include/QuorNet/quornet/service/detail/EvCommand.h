// The commands of the network worker's queue: work that other threads post
// to the worker thread (ServiceEventProcessor).
//
// EvCommand: a lightweight event with event number 10000, the mark of every
// command; getCommand gives what execute runs. EvFunctorCommand stores a
// function object (no arguments, no result) and calls it from execute.
//
//     processor.dispatch(new EvFunctorCommand([peer] { peer->connect(); }));
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_EVCOMMAND_H
#define QUORNET_QUORNET_SERVICE_DETAIL_EVCOMMAND_H

#include <cstdint>
#include <functional>

#include "ZelGeneral/thread/LEvent.h"

namespace zel::quornet::service::detail {

using LEventPtr = boost::intrusive_ptr<const zel::lfsm::LEvent>;

class EvCommand : public zel::lfsm::LEvent {
public:
    static constexpr std::int32_t kEventNumber = 10000;

    class ICommand {
    public:
        virtual void execute() = 0;
        virtual ~ICommand() = default;
    };

    EvCommand() : LEvent(kEventNumber) {}
    virtual ICommand& getCommand() const = 0;
};

class EvFunctorCommand : public EvCommand, private EvCommand::ICommand {
public:
    explicit EvFunctorCommand(std::function<void()> function) : m_function(std::move(function)) {}

    EvCommand::ICommand& getCommand() const override { return const_cast<EvFunctorCommand&>(*this); }

private:
    void execute() override { m_function(); }

    std::function<void()> m_function;
};

} // namespace zel::quornet::service::detail

#endif
