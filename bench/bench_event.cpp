// Handing an event to its handler: an EventHandler over a list of event
// classes, which finds the handler of the nearest listed ancestor (here one
// and four levels above the event's class) and remembers it per class,
// against a virtual call through a std::unordered_map keyed by the event's
// exact std::type_index; once with a run of events of one class, once with
// four classes in turn.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <typeindex>
#include <unordered_map>

#include <boost/mpl/vector.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/EventHandler.h"

namespace {

using zel::events::Event;

class EvBase : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvBase, Event)
    EvBase() : Event(2, 0) {}
};
class EvLevel1 : public EvBase {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvLevel1, EvBase)
};
class EvLevel2 : public EvLevel1 {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvLevel2, EvLevel1)
};
class EvLevel3 : public EvLevel2 {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvLevel3, EvLevel2)
};
class EvLevel4 : public EvLevel3 {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvLevel4, EvLevel3)
};

// Further listed classes, so that the tables are not trivially small.
template <int N>
class EvOther : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvOther, Event)
    EvOther() : Event(2, N) {}
};

using Handled = boost::mpl::vector<EvOther<1>, EvOther<2>, EvOther<3>, EvOther<4>, EvOther<5>, EvOther<6>,
                                   EvOther<7>, EvBase>;

class BenchHandler : public zel::events::EventHandler<Handled> {
public:
    void handle(const EvOther<1>& /*e*/) override { ++other; }
    void handle(const EvOther<2>& /*e*/) override { ++other; }
    void handle(const EvOther<3>& /*e*/) override { ++other; }
    void handle(const EvOther<4>& /*e*/) override { ++other; }
    void handle(const EvOther<5>& /*e*/) override { ++other; }
    void handle(const EvOther<6>& /*e*/) override { ++other; }
    void handle(const EvOther<7>& /*e*/) override { ++other; }
    void handle(const EvBase& /*e*/) override { ++base; }

    long other = 0;
    long base = 0;
};

template <class Ev>
void nearestAncestorDispatch(benchmark::State& state)
{
    BenchHandler handler;
    zel::events::IEventHandler& asHandler = handler;
    const boost::intrusive_ptr<Event> event(new Ev());
    // The same classes are in the handler's table, as in the baseline's.
    asHandler.handle(EvLevel1());
    asHandler.handle(EvLevel4());
    for (auto _ : state) {
        benchmark::DoNotOptimize(asHandler.handle(*event));
    }
    benchmark::DoNotOptimize(handler.base);
}

// Events of four classes in turn, so that no two following events share a
// class.
const boost::intrusive_ptr<Event>* mixedEvents()
{
    static const boost::intrusive_ptr<Event> events[4] = {new EvLevel1(), new EvOther<3>(), new EvLevel4(),
                                                          new EvOther<6>()};
    return events;
}

void nearestAncestorDispatchMixed(benchmark::State& state)
{
    BenchHandler handler;
    zel::events::IEventHandler& asHandler = handler;
    const boost::intrusive_ptr<Event>* events = mixedEvents();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(asHandler.handle(*events[next]));
        next = (next + 1) & 3;
    }
    benchmark::DoNotOptimize(handler.base);
}

// The baseline: one virtual handler object per exact class.
class IBaselineHandler {
public:
    virtual ~IBaselineHandler() = default;
    virtual void handle(const Event& event) = 0;
};

class BaselineHandler : public IBaselineHandler {
public:
    void handle(const Event& /*event*/) override { ++count; }
    long count = 0;
};

using BaselineMap = std::unordered_map<std::type_index, IBaselineHandler*>;

BaselineMap baselineMap(IBaselineHandler& handler)
{
    return BaselineMap{{typeid(EvOther<1>), &handler}, {typeid(EvOther<2>), &handler}, {typeid(EvOther<3>), &handler},
                       {typeid(EvOther<4>), &handler}, {typeid(EvOther<5>), &handler}, {typeid(EvOther<6>), &handler},
                       {typeid(EvOther<7>), &handler}, {typeid(EvBase), &handler},     {typeid(EvLevel1), &handler},
                       {typeid(EvLevel4), &handler}};
}

template <class Ev>
void typeIndexMapDispatch(benchmark::State& state)
{
    BaselineHandler handler;
    const BaselineMap handlers = baselineMap(handler);
    const boost::intrusive_ptr<Event> event(new Ev());
    for (auto _ : state) {
        const Event& given = *event;
        const auto found = handlers.find(typeid(given));
        if (found != handlers.end()) {
            found->second->handle(given);
        }
    }
    benchmark::DoNotOptimize(handler.count);
}

void typeIndexMapDispatchMixed(benchmark::State& state)
{
    BaselineHandler handler;
    const BaselineMap handlers = baselineMap(handler);
    const boost::intrusive_ptr<Event>* events = mixedEvents();
    std::size_t next = 0;
    for (auto _ : state) {
        const Event& event = *events[next];
        const auto found = handlers.find(typeid(event));
        if (found != handlers.end()) {
            found->second->handle(event);
        }
        next = (next + 1) & 3;
    }
    benchmark::DoNotOptimize(handler.count);
}

BENCHMARK_TEMPLATE(nearestAncestorDispatch, EvLevel1)->Name("EventHandler/depth1");
BENCHMARK_TEMPLATE(nearestAncestorDispatch, EvLevel4)->Name("EventHandler/depth4");
BENCHMARK_TEMPLATE(typeIndexMapDispatch, EvLevel1)->Name("TypeIndexMap/depth1");
BENCHMARK_TEMPLATE(typeIndexMapDispatch, EvLevel4)->Name("TypeIndexMap/depth4");
BENCHMARK(nearestAncestorDispatchMixed)->Name("EventHandler/mixed");
BENCHMARK(typeIndexMapDispatchMixed)->Name("TypeIndexMap/mixed");

} // namespace
