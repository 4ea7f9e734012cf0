// How a widget writer stores an image reference (a background image, an icon of one state): a
// ResourceID under its key, declared once per document as the structure "ResourceID" and written
// as its "guidRef" and "subDataID" (by name "NONE" or "MAX" in the text formats). The field rows
// of kind NestedRecord<ResourceID> take the same two steps; a writer that stores an image ID by
// hand calls these.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

// The structure pass: describes "ResourceID" when the format keeps structure definitions (zbf,
// once per document) and declares p_name as a structure of that type.
zor::bool_t zor_writeImageIDVariable(zor::ISerializer* p_serializer, const zor::String& p_name,
                                     const zor::ResourceID& p_value, zor::bool_t& p_flag);
// The value pass, inside the variable that the caller has begun with beginWriteSingleVariable:
// the fields of p_value, then the variable is ended whatever they answered, so a failed write
// leaves the nesting balanced.
zor::bool_t zor_writeImageIDVariableValue(zor::ISerializer* p_serializer, const zor::ResourceID& p_value);
