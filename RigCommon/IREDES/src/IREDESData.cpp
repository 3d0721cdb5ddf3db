#include "IREDES/IREDESData.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelDateTimeProvider.h"
#include "ZelBasic/ZelSystemTime.h"

namespace iredes {

namespace {

// A date-time (6 bytes) at buffer + used; too short is the date-time's
// failed check.
long dateTimePart(ZelDateTime &dateTime, unsigned char *buffer, long size,
                  long used, bool toBuffer) {
  return dateTime.serialize(buffer + used, size - used, toBuffer);
}

// A text needs its length and a NUL to be written, one byte to be read.
long textPart(ZelString &text, unsigned char *buffer, long size, long used,
              bool toBuffer) {
  const long needed = toBuffer ? text.getLength() + 1 : 1;
  if (size - used < needed) {
    ZEL_REPORT_ASSERT();
    return 0;
  }
  return text.serialize(buffer + used, size - used, toBuffer);
}

long wordPart(std::uint32_t &word, unsigned char *buffer, long size, long used,
              bool toBuffer) {
  return ZelObject::serialize(&word, buffer + used, size - used, toBuffer);
}

} // namespace

DATAEquipmentInfo::DATAEquipmentInfo(USEEquipmentInfo *use) : m_pUse(use) {}

ZelString *DATAEquipmentInfo::text(std::size_t k) {
  ZelString *texts[kTextCount] = {
      &equipmentText1, &softwareVersion, &equipmentText3, &equipmentText4,
      &manufacturer,   &machineType,     &serialNumber};
  return texts[k - 1];
}

long DATAEquipmentInfo::serialize(unsigned char *buffer, long size,
                                  bool toBuffer) {
  if (m_pUse == nullptr) {
    return 0;
  }
  long used = 0;
  for (std::size_t k = 1; k <= kTextCount; ++k) {
    if (m_pUse->flags.get(k)) {
      used += textPart(*text(k), buffer, size, used, toBuffer);
    }
  }
  return used;
}

long DATAEquipmentInfo::serialize(ZelText &stream, bool store) {
  if (m_pUse == nullptr) {
    return 0;
  }
  long used = 0;
  for (std::size_t k = 1; k <= kTextCount; ++k) {
    if (m_pUse->flags.get(k)) {
      used += text(k)->serialize(stream, store);
    }
  }
  return used;
}

void DATAEquipmentInfo::reset() {
  for (std::size_t k = 1; k <= kTextCount; ++k) {
    *text(k) = "";
  }
}

DATAProjectInfo::DATAProjectInfo(USEProjectInfo *use) : m_pUse(use) {}

long DATAProjectInfo::serialize(unsigned char *buffer, long size,
                                bool toBuffer) {
  if (m_pUse == nullptr) {
    return 0;
  }
  long used = 0;
  if (m_pUse->flags.get(1)) {
    used += textPart(projectText1, buffer, size, used, toBuffer);
  }
  if (m_pUse->flags.get(2)) {
    used += textPart(projectText2, buffer, size, used, toBuffer);
  }
  return used;
}

long DATAProjectInfo::serialize(ZelText &stream, bool store) {
  if (m_pUse == nullptr) {
    return 0;
  }
  long used = 0;
  if (m_pUse->flags.get(1)) {
    used += projectText1.serialize(stream, store);
  }
  if (m_pUse->flags.get(2)) {
    used += projectText2.serialize(stream, store);
  }
  return used;
}

void DATAProjectInfo::reset() {
  projectText1 = "";
  projectText2 = "";
}

DATAGenHead::DATAGenHead(USEGenHead *use, zel::time::ILocalClock *clock)
    : m_equipmentInfo(use != nullptr ? &use->equipmentInfo : nullptr),
      m_projectInfo(use != nullptr ? &use->projectInfo : nullptr), m_pUse(use),
      m_pClock(clock) {
  reset();
}

void DATAGenHead::stampNow() {
  ZelSystemTime now;
  ZelDateTimeProvider(m_pClock).getSystemTime(now);
  m_dateTime.setDateTime(now);
}

void DATAGenHead::reset() {
  m_versionText = "";
  m_secondVersionText = "";
  stampNow();
  m_equipmentInfo.reset();
  m_projectInfo.reset();
}

long DATAGenHead::serialize(unsigned char *buffer, long size, bool toBuffer) {
  if (m_pUse == nullptr) {
    return 0;
  }
  long used = textPart(m_versionText, buffer, size, 0, toBuffer);
  if (m_pUse->flags.get(2)) {
    used += textPart(m_secondVersionText, buffer, size, used, toBuffer);
  }
  if (m_pUse->flags.get(1)) {
    used += dateTimePart(m_dateTime, buffer, size, used, toBuffer);
  }
  if (m_pUse->flags.get(3)) {
    used += m_equipmentInfo.serialize(buffer + used, size - used, toBuffer);
  }
  if (m_pUse->flags.get(4)) {
    used += m_projectInfo.serialize(buffer + used, size - used, toBuffer);
  }
  return used;
}

long DATAGenHead::serialize(ZelText &stream, bool store) {
  if (m_pUse == nullptr) {
    return 0;
  }
  long used = m_versionText.serialize(stream, store);
  if (m_pUse->flags.get(2)) {
    used += m_secondVersionText.serialize(stream, store);
  }
  if (m_pUse->flags.get(1)) {
    used += m_dateTime.serialize(stream, store);
  }
  if (m_pUse->flags.get(3)) {
    used += m_equipmentInfo.serialize(stream, store);
  }
  if (m_pUse->flags.get(4)) {
    used += m_projectInfo.serialize(stream, store);
  }
  return used;
}

DATAGenTrailer::DATAGenTrailer(USEGenTrailer *use) : m_pUse(use) {}

long DATAGenTrailer::serialize(unsigned char *buffer, long size,
                               bool toBuffer) {
  if (m_pUse == nullptr) {
    return 0;
  }
  long used = 0;
  if (m_pUse->flags.get(1)) {
    used += dateTimePart(m_dateTime, buffer, size, used, toBuffer);
  }
  if (m_pUse->flags.get(2)) {
    used += wordPart(m_trailerWord, buffer, size, used, toBuffer);
  }
  return used;
}

long DATAGenTrailer::serialize(ZelText &stream, bool store) {
  if (m_pUse == nullptr) {
    return 0;
  }
  long used = 0;
  if (m_pUse->flags.get(1)) {
    used += m_dateTime.serialize(stream, store);
  }
  if (m_pUse->flags.get(2)) {
    used += ZelObject::serialize(&m_trailerWord, stream, store);
  }
  return used;
}

} // namespace iredes
