// The WAV loader: a RIFF WAVE file of 8- or 16-bit PCM, mono or stereo, into a new audio track.
// It is registered as the audio track's "wav" import from a file; WAV is read only.
#pragma once

#include "zor_common/object/i_data_format_info.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"

namespace zor {

// A new track (the caller releases it), or null when the file cannot be opened. A file that is
// no RIFF WAVE file, or whose layout is not one of the four, gives a default track; a header that
// contradicts itself or its file (no format or data chunk, a format tag other than PCM, a block
// align that is not channels x bits / 8, data beyond the file) gives one with a WARN.
IObject* wavLoadAudioTrackFromFile(VariableTypeEnum p_type, const String& p_filePath, const String& p_formatName,
                                   IDataFormatInfo* p_info);

}  // namespace zor
