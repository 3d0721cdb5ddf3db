// IoTable: the program's I/O table, a singleton built on first use with the
// node's module information and the CAN service's safety-actuation
// configuration; reached directly or through GlobalIoTableProvider.
//
//     zel::io::IIoTable* table = zel::io::GlobalIoTableProvider::instance()->getIoTable();
#ifndef BASE_IOTABLE_IOTABLE_H
#define BASE_IOTABLE_IOTABLE_H

#include "Base/iotable/IoTableImpl.h"

template <class T>
class Singleton;

class IoTable : public zel::io::IoTableImpl {
public:
    // Created on first use under the singleton mutex, never destroyed.
    static IoTable* instance();

private:
    IoTable();
    friend class ::Singleton<IoTable>;
};

namespace zel::io {

class IIoTableProvider {
public:
    virtual IIoTable* getIoTable() = 0;

protected:
    ~IIoTableProvider() = default;
};

class GlobalIoTableProvider : public IIoTableProvider {
public:
    // Created on first use under the singleton mutex, never destroyed.
    static GlobalIoTableProvider* instance();
    // The IoTable singleton.
    IIoTable* getIoTable() override;

private:
    GlobalIoTableProvider() = default;
    friend class ::Singleton<GlobalIoTableProvider>;
};

} // namespace zel::io

#endif
