// The object-entry templates that a caller instantiates for plain objects compile from the
// serialization headers alone: the reader's row for IObject comes with them.
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"

template zor::bool_t zor::IDeserializer::readSingleObject<zor::IObject>(const zor::String&, zor::bool_t&,
                                                                         zor::IObject**, const zor::String&);
template zor::bool_t zor::IDeserializer::readMultipleObjects<zor::IObject>(const zor::String&, zor::bool_t&,
                                                                            uint32_t*, zor::IObject***,
                                                                            const zor::String&);
template zor::bool_t zor::ISerializer::writeHeaderSingleObject<zor::IObject>(const zor::String&, zor::IObject*,
                                                                              zor::bool_t&);
template zor::bool_t zor::ISerializer::writeSingleObject<zor::IObject>(const zor::String&, zor::IObject*);
