/*
 * Refreshes m_word from the database with the first decoder status item, through
 * modulestatus::readWord.
 */
#include "Base/DecoderStatusWord.h"

#include "Base/ModuleStatusWords.h"
#include "Base/iomodules/DecT2Layout.h"

void DecoderStatusWord::update(bool local, std::int32_t parentIndex, std::int32_t ownIndex, DataBaseAccess db)
{
    modulestatus::readWord(db, dect2::kStatusItems[0], local, parentIndex, ownIndex, m_word);
}
