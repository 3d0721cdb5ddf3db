#include "ZelGeneral/database/DbCanLink.h"

namespace {

// Set by static initialisers, before any database is made.
DbCanLink g_dbCanLink{nullptr, nullptr};

} // namespace

void installDbCanLink(const DbCanLink& link) { g_dbCanLink = link; }

const DbCanLink& dbCanLink() { return g_dbCanLink; }
