// BaseIoIdFactory: the signal ids of the I/O signals that a program makes
// at run time (the simulated operator panels' signals among them). Ids are
// handed out downward from -3 to -2000, each once; a request after -2000 is
// a failed assertion on "m_ioId", thrown as AssertTrueFailure.
//
//     BaseIoIdFactory::instance()->nextId();   // -3, then -4, ...
//
// Created on first use under the singleton lock; nextId is safe from any
// thread.
#ifndef BASE_OPPANEL_BASEIOIDFACTORY_H
#define BASE_OPPANEL_BASEIOIDFACTORY_H

#include <atomic>
#include <cstdint>

class BaseIoIdFactory {
public:
    static constexpr std::int32_t kLastId = -2000;

    static BaseIoIdFactory* instance();

    std::int32_t nextId();

    BaseIoIdFactory(const BaseIoIdFactory&) = delete;
    BaseIoIdFactory& operator=(const BaseIoIdFactory&) = delete;

private:
    BaseIoIdFactory() = default;

    std::atomic<std::int32_t> m_ioId{-2};

    template <class T>
    friend class Singleton;
};

#endif
