#include "Base/DecoderStatusWord.h"

#include "Base/ModuleStatusWords.h"

void DecoderStatusWord::update(bool local, std::int32_t parentIndex, std::int32_t ownIndex, DataBaseAccess db)
{
    modulestatus::readWord(db, modulestatus::kDecT2Items[0], local, parentIndex, ownIndex, m_word);
}
