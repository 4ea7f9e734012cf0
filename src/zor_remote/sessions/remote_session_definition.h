// One row of the session registry: a console or virtual session and the local account it belongs
// to, as the store lists it and the manager takes it in.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

namespace zor {

struct RemoteSessionDefinition {
  String m_id;
  String m_owner;
  // The owner's user id as resolved when the row was inserted.
  int64_t m_ownerUid = -1;
  // "console" or "virtual".
  String m_type;
  // UTC, filled by the database: year-month-day "T" hours:minutes:seconds.fraction "Z".
  String m_createdAt;
  bool_t m_autostart = FALSE;
};

}  // namespace zor
