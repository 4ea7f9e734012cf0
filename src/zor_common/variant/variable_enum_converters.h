// The name converters of the two variant enumerations: the variable type tag and the category of
// variable declarations. Variable values and descriptors hand them to their one-byte fields, so
// that the text formats store "MATRIX3x3_FLOAT" or "SUB_IMAGE_ID" where the binary formats store
// the number. The signature is the one the serializers' one-byte operations take: direction TRUE
// turns the text into the number, FALSE the number into the text; FALSE, with the other argument
// left alone, when the table has no such row. Names match exactly, case included.
//
// Each converter fills its two tables on its first call, once, under its own locks, and keeps
// them until the process ends; any number of threads may convert at the same time.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

// The tags 0 ("NONE") to 78 ("OBJECT_REFERENCE"); the tags after them have no name.
zor::bool_t zor_convertVariableTypeEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
// The categories 0 ("UNKNOWN") to 13 ("SUB_IMAGE_ID").
zor::bool_t zor_convertVariableCategoryEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
