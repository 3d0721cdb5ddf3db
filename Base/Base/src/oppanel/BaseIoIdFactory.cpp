#include "Base/oppanel/BaseIoIdFactory.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Singleton.h"

BaseIoIdFactory* BaseIoIdFactory::instance() { return Singleton<BaseIoIdFactory>::getInstance(); }

std::int32_t BaseIoIdFactory::nextId()
{
    std::int32_t id = m_ioId.load();
    do {
        if (id <= kLastId) {
            throw zel::assert::AssertTrueFailure(__FILE__, __LINE__, "m_ioId");
        }
    } while (!m_ioId.compare_exchange_weak(id, id - 1));
    return id - 1;
}
