#include "ZelGeneral/database/TypedDataBaseVariable.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelMutexBase.h"

namespace zel::database {

template <class T>
DataBaseVariable<T>::DataBaseVariable(ZelDataBase* dataBase, const ::DataBaseVariable& binding, bool writable,
                                      zel::hw::IOsShell* shell)
    : m_pDataBase(dataBase),
      m_binding(binding),
      m_writable(writable),
      m_pOsShell(shell != nullptr ? shell : zel::hw::OsShell::instance())
{
}

template <class T>
void DataBaseVariable<T>::reportReadOnly() const
{
    DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s is read only", getItem()->getName());
}

template <class T>
std::int32_t DataBaseVariable<T>::set(T value, std::int32_t index, bool notify, bool force)
{
    if (!m_writable) {
        reportReadOnly();
        return kReadOnly;
    }
    MutexLock lock(m_binding.getMutex());
    if (!indexValid(index)) {
        return kBadIndex;
    }
    IDbItem* const firstOther = m_binding.getOtherInstance(0);
    ValueKind<T>::set(*getItem(), value, index, notify, firstOther != nullptr || force);
    for (std::int32_t i = 0; m_binding.getOtherInstance(i) != nullptr; ++i) {
        ValueKind<T>::set(*m_binding.getOtherInstance(i), value, index, false, true);
    }
    return kDone;
}

template <class T>
template <class Read>
std::int32_t DataBaseVariable<T>::readWithRetries(Read read)
{
    for (std::int32_t attempt = 1;; ++attempt) {
        bool done = false;
        {
            MutexLock lock(m_binding.getMutex());
            done = read();
        }
        if (done) {
            return kDone;
        }
        if (attempt == kAttempts) {
            m_pDataBase->disconnectModule(getItem()->getOwnerModuleNumber());
            return kNoValue;
        }
        m_pOsShell->OSH_sleep(1);
    }
}

template <class T>
std::int32_t DataBaseVariable<T>::get(T& out, std::int32_t index)
{
    if (!indexValid(index)) {
        return kBadIndex;
    }
    T value{};
    std::int32_t position = 0;
    const std::int32_t result =
        readWithRetries([&] { return ValueKind<T>::get(*getItem(), value, index, position); });
    if (result == kDone) {
        out = value;
    }
    return result;
}

template <class T>
std::int32_t DataBaseVariable<T>::setVector(const ZelVector<T>& values, std::int32_t checkLimits, bool propagate)
{
    if (!m_writable) {
        reportReadOnly();
        return kReadOnly;
    }
    ZelVector<T> copy(values);
    MutexLock lock(m_binding.getMutex());
    ValueKind<T>::setVector(*getItem(), copy, checkLimits != 0, propagate);
    return kDone;
}

template <class T>
std::int32_t DataBaseVariable<T>::getVector(ZelVector<T>& out)
{
    ZelVector<T> values(static_cast<long>(getNumberOfItems()));
    const std::int32_t result = readWithRetries([&] { return ValueKind<T>::getVector(*getItem(), values); });
    if (result == kDone) {
        out = values;
    }
    return result;
}

template <class T>
std::int32_t DataBaseVariable<T>::subscribe(const ProcessIdent& process, bool always, bool mail, std::int32_t index)
{
    MutexLock lock(m_binding.getMutex());
    if (!indexValid(index)) {
        return kBadIndex;
    }
    getItem()->subscribe(process, index, always, mail);
    return kDone;
}

template <class T>
std::int32_t DataBaseVariable<T>::unsubscribe(const ProcessIdent& process, bool mail, std::int32_t index)
{
    MutexLock lock(m_binding.getMutex());
    if (!indexValid(index)) {
        return kBadIndex;
    }
    getItem()->unsubscribe(process, index, mail);
    return kDone;
}

template <class T>
std::unique_ptr<DataBaseVariable<T>> createVariable(DataBaseAccess& access, std::int32_t id, std::int32_t unit,
                                                    zel::hw::IOsShell* shell)
{
    ZelDataBase* const dataBase = access.getDataBase();
    ::DataBaseVariable binding;
    bool writable = true;
    if (!dataBase->getVariable(binding, id, unit, ValueKind<T>::kind, writable)) {
        return nullptr;
    }
    return std::make_unique<DataBaseVariable<T>>(dataBase, binding, writable, shell);
}

#define ZEL_TYPED_VARIABLE(Type)                                                                          \
    template class DataBaseVariable<Type>;                                                                \
    template std::unique_ptr<DataBaseVariable<Type>> createVariable<Type>(DataBaseAccess&, std::int32_t, \
                                                                          std::int32_t, zel::hw::IOsShell*)

ZEL_TYPED_VARIABLE(std::int32_t);
ZEL_TYPED_VARIABLE(float);
ZEL_TYPED_VARIABLE(bool);
ZEL_TYPED_VARIABLE(ZelString);
ZEL_TYPED_VARIABLE(ZelStringUC);
ZEL_TYPED_VARIABLE(std::uint16_t);
ZEL_TYPED_VARIABLE(std::uint32_t);
ZEL_TYPED_VARIABLE(double);

#undef ZEL_TYPED_VARIABLE

} // namespace zel::database
