// The serializer-format registry: modules map their file-format keys (file extensions such as
// "zgp", and the format names themselves) to one of the four serializer formats, "raw", "zbf",
// "xml" and "json", so that the data-file functions find the serializer or deserializer of a file
// by its extension without knowing which module reads it.
//
// The first registration of a key stays; later ones are ignored. The map is guarded by the
// application data's callbacks lock.
#pragma once

#include "zor_common/text/string.h"

namespace zor {

class IDeserializer;
class ISerializer;

}  // namespace zor

// Maps p_fileFormat to the serializer format p_format, unless the key is mapped already. Without
// application data it logs a WARN line.
void zor_addSerializerFileFormat(const zor::String& p_fileFormat, const zor::String& p_format);

// A new serializer or deserializer of the format p_fileFormat is mapped to, owned by the caller;
// null, with a WARN line, for a key nobody mapped or one mapped to a name that is no serializer
// format, and null when the format's class is not registered.
zor::ISerializer* zor_getSerializerFromFileFormat(const zor::String& p_fileFormat);
zor::IDeserializer* zor_getDeserializerFromFileFormat(const zor::String& p_fileFormat);
