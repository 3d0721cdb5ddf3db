#include "Base/DecoderStatusWord.h"

#include "Base/ModuleStatusWords.h"

void DecoderStatusWord::update(bool local, std::int32_t parentIndex, std::int32_t ownIndex, DataBaseAccess db)
{
    modulestatus::readWord(db, modulestatus::StatusItem{-59, -60}, local, parentIndex, ownIndex, m_word);
}
