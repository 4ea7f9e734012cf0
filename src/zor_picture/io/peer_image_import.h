// Decoding of the pictures a peer sends (cursor shapes, clipboard images): the peer names the
// format, and each use accepts only the formats it expects, so a peer cannot steer the bytes to
// any other decoder the process has (nor to "???", which lets the decoder pick).
#pragma once

#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/text/string.h"

// The Image that zor_importFromData decodes from p_data under p_format, when p_format is one of
// the names of the comma-separated list p_acceptedFormats (exact comparison, a blank after a
// comma skipped). Otherwise null with a WARN line, and no decoder sees the bytes. The caller owns
// the result.
zor::IObject* zor_importPeerImageFromData(const zor::Array<unsigned char>& p_data, const zor::String& p_format,
                                          const zor::String& p_acceptedFormats);
