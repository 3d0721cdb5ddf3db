/*
 * Each simulated output keeps its value in a database entry that the base class creates, and
 * outputs of module types with diagnostic bits get a second, boolean entry for the diagnostic
 * state. The digital and analogue classes write a new value to the value entry and then notify
 * their observers. Their getters read the entry back instead of the member, so they show what the
 * database holds.
 */
#include "HelvikBase/SimulatedOutputItem.h"

#include <type_traits>

#include "HelvikBase/DbIdFactory.h"
#include "HelvikBase/NetModuleTypes.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

// Whether the outputs of the module type code have diagnostic bits; when
// they have, the status byte and mask of the connector code.
bool findDiagnosticBit(std::int32_t moduleType, std::int32_t code, std::int32_t& byteIndex, std::uint8_t& mask)
{
    // The lambda is instantiated for every net module type. Returning true marks the type as
    // found, and a type without diagnostic bits compiles to a plain false, so byteIndex and mask
    // then keep the caller's values.
    return anyNetModuleType([&](auto* type) {
        using Module = std::remove_pointer_t<decltype(type)>;
        constexpr simhooks::DiagnosticBits bits = hooksOf<Module>().diagnosticBits;
        if constexpr (bits.given()) {
            if (Module::kTypeCode == moduleType) {
                bits.get()(code, byteIndex, mask);
                return true;
            }
        }
        return false;
    });
}

} // namespace

// The initialiser of m_hasDiagnostic writes m_statusByteIndex and m_statusMask by reference. Both
// must be declared before it in the class, or their own initialisers would run later and put -1
// and 0 back.
SimulatedOutputItem::SimulatedOutputItem(const ItemDescriptor& descriptor)
    : SimulatedItem(descriptor),
      m_diagnosticIdent(DataBaseIdent::own(DataBaseIdent::kNoId)),
      m_statusByteIndex(-1),
      m_statusMask(0),
      m_diagnostic(false),
      m_hasDiagnostic(findDiagnosticBit(getModuleInfo()->getModuleTypeOf(getModuleNumber()), getConnectorCode(),
                                        m_statusByteIndex, m_statusMask)),
      m_valueIdent(DataBaseIdent::own(DataBaseIdent::kNoId))
{
    // Without diagnostic bits the ident stays at kNoId, and setDiagnostic returns before it would
    // use it.
    if (m_hasDiagnostic) {
        m_diagnosticIdent = createItem(DbIdFactory::instance()->nextId(), DB_KIND_BOOL, 0.0, 0.0, 1.0);
    }
    m_valueIdent = createItem(DbIdFactory::instance()->nextId(), valueTypeOf(descriptor.ioType),
                              minValueOf(descriptor.ioType), centreValueOf(descriptor.ioType),
                              maxValueOf(descriptor.ioType));
}

SimulatedOutputItem::~SimulatedOutputItem() = default;

bool SimulatedOutputItem::setDiagnostic(bool on)
{
    if (!m_hasDiagnostic) {
        return false;
    }
    DataBaseAccess db;
    db.setBool(m_diagnosticIdent, on);
    bool ok = false;
    m_diagnostic = db.getBool(m_diagnosticIdent, ok);
    return m_diagnostic;
}

SimulatedDigOutItem::SimulatedDigOutItem(const ItemDescriptor& descriptor)
    : SimulatedOutputItem(descriptor), m_value(false)
{
}

void SimulatedDigOutItem::setValue(bool value)
{
    m_value = value;
    // The entry is written before the observers run, because getValue reads the entry and not
    // m_value.
    DataBaseAccess().setBool(getValueIdent(), value);
    setChanged();
    notifyObservers();
}

bool SimulatedDigOutItem::getValue() const
{
    bool ok = false;
    return DataBaseAccess().getBool(getValueIdent(), ok);
}

SimulatedAoutItem::SimulatedAoutItem(const ItemDescriptor& descriptor) : SimulatedOutputItem(descriptor), m_value(0)
{
}

void SimulatedAoutItem::setValue(std::int32_t value)
{
    m_value = value;
    DataBaseAccess().setLong(getValueIdent(), value);
    setChanged();
    notifyObservers();
}

std::int32_t SimulatedAoutItem::getValue() const
{
    bool ok = false;
    return DataBaseAccess().getLong(getValueIdent(), ok);
}
