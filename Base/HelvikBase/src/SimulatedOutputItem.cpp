#include "HelvikBase/SimulatedOutputItem.h"

#include <initializer_list>

#include "HelvikBase/DbIdFactory.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

// One rule of diagnostic bit positions: the connector codes by position j,
// the status byte of positions 0-3 (the next byte for 4-7) and the mask at
// position 0, shifted by two bits a position within the byte.
struct DiagnosticRule {
    std::initializer_list<std::int32_t> codes;
    std::int32_t firstByte;
    std::uint8_t mask;
};

const DiagnosticRule kIoT2Rules[] = {
    {{128, 0, 129, 1, 3, 130, 4, 131}, 1, 3},
    {{108, 110, 112, 114, 118, 8, 120, 10}, 1, 1},
    {{109, 111, 113, 115, 119, 9, 121, 11}, 1, 2},
    {{106, 6, 116, 122, 124}, 4, 1},
    {{107, 7, 117, 123, 125}, 4, 2},
    {{21, 29}, 3, 1},
    {{22, 30}, 3, 2},
};

bool hasDiagnosticBits(std::int32_t moduleType)
{
    return moduleType == IO_MODULE_IOT2 || moduleType == IO_MODULE_POWIO || moduleType == IO_MODULE_PWMIO ||
           moduleType == IO_MODULE_MMIIO;
}

// First position j upward, at each j the rules in order.
void findPosition(std::int32_t moduleType, std::int32_t code, std::int32_t& byteIndex, std::uint8_t& mask)
{
    if (moduleType == IO_MODULE_POWIO && (code == 286 || code == 285)) {
        byteIndex = 4;
        mask = 1;
        return;
    }
    if (moduleType != IO_MODULE_IOT2) {
        return;
    }
    for (std::int32_t j = 0; j < 8; ++j) {
        for (const DiagnosticRule& rule : kIoT2Rules) {
            if (j >= static_cast<std::int32_t>(rule.codes.size()) || rule.codes.begin()[j] != code) {
                continue;
            }
            byteIndex = rule.firstByte + j / 4;
            mask = static_cast<std::uint8_t>(rule.mask << (2 * (j % 4)));
            return;
        }
    }
}

} // namespace

SimulatedOutputItem::SimulatedOutputItem(const ItemDescriptor& descriptor)
    : SimulatedItem(descriptor),
      m_diagnosticIdent(DataBaseIdent::own(DataBaseIdent::kNoId)),
      m_statusByteIndex(-1),
      m_statusMask(0),
      m_diagnostic(false),
      m_hasDiagnostic(hasDiagnosticBits(getModuleInfo()->getModuleTypeOf(getModuleNumber()))),
      m_valueIdent(DataBaseIdent::own(DataBaseIdent::kNoId))
{
    if (m_hasDiagnostic) {
        findPosition(getModuleInfo()->getModuleTypeOf(getModuleNumber()), getConnectorCode(), m_statusByteIndex,
                     m_statusMask);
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
