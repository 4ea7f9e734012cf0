// The "ogg" track files: a whole audio track saved as a standard Ogg Vorbis stream (VBR, 100 ms
// of frames fed at a time, one ENCODER comment) into a stream, a byte array or a file, and such a
// stream loaded back into a new track of 16-bit samples at the stream's own rate. The byte-array
// pair carries every packet of the Ogg Vorbis codec.
#pragma once

#include <cstdint>

#include "zor_common/audio/i_audio_track.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_data_format_info.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/stream/i_input_stream.h"
#include "zor_common/stream/i_output_stream.h"
#include "zor_common/text/string.h"

namespace zor {

// The track must hold samples. Fails, logged, when the samples cannot be had as floats, the
// encoder refuses the layout or the stream does not take every byte.
bool_t oggVorbisSaveAudioTrack(IAudioTrack* p_audioTrack, IOutputStream* p_stream, float p_quality);
// The quality is an Ogg Vorbis format info's quality / 100, else 0.5.
bool_t oggVorbisSaveAudioTrackToData(IObject* p_object, Array<unsigned char>& p_bytes, const String& p_format,
                                     const IDataFormatInfo* p_info);
bool_t oggVorbisSaveAudioTrackToFile(IObject* p_object, const String& p_path, const String& p_format,
                                     const IDataFormatInfo* p_info);

// A new track, or null, logged. p_maxSeconds bounds the length a stream may claim (0: only the
// framework's cap on a track's bytes); frames the decoder does not deliver are silence.
IObject* oggVorbisLoadAudioTrackWithin(IInputStream* p_stream, uint32_t p_maxSeconds);
IObject* oggVorbisLoadAudioTrack(VariableTypeEnum p_type, IInputStream* p_stream, IDataFormatInfo* p_info);
IObject* oggVorbisLoadAudioTrackFromData(VariableTypeEnum p_type, const Array<unsigned char>& p_bytes,
                                         const String& p_format, IDataFormatInfo* p_info);
// The same as from data, with a bound on the length the stream may claim.
IObject* oggVorbisLoadAudioTrackFromDataWithin(const Array<unsigned char>& p_bytes, uint32_t p_maxSeconds);
IObject* oggVorbisLoadAudioTrackFromFile(VariableTypeEnum p_type, const String& p_path, const String& p_format,
                                         IDataFormatInfo* p_info);

}  // namespace zor
