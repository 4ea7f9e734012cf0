// The sample module's classes, one row each (the kinds: reflection/class_guids.h), in the order of
// its table's slots. A GUID once given never changes, and a slot keeps its number: new rows are
// appended. Included by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_SAMPLE(p_row) \
  p_row(BY_GUID, OggVorbisFormatInfo, OGG_VORBIS_FORMAT_INFO, "9cbcf5b5-50f4-4e39-8822-cc297f804d4c") \
  p_row(BY_GUID, AudioTrack, AUDIO_TRACK, "a62f4c55-69e9-43e2-b8b2-58ad93d12265") \
  p_row(BY_GUID, PackedAudioData, PACKED_AUDIO_DATA, "6c99b6a6-341e-49e7-a300-b2ef0e9cdf35") \
  p_row(BY_GUID, AudioDecoder, AUDIO_DECODER, "b9bf39e5-8f31-41c0-9718-42d1062bf894") \
  p_row(BY_GUID, AudioDecoderContext, AUDIO_DECODER_CONTEXT, "18558f1a-d994-4e05-bb01-92b679a4b36c") \
  p_row(BY_GUID, AudioEncoder, AUDIO_ENCODER, "df8c8670-78ef-469c-a2dd-d89aa851f040") \
  p_row(BY_GUID, AudioEncoderContext, AUDIO_ENCODER_CONTEXT, "c97dbb20-a5ad-4836-816d-c50a1e9d16b8") \
  p_row(BASE, AudioCapture, AUDIO_CAPTURE, "19ff0666-3144-4884-9dbb-09726d9da4f2")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Sample, ZOR_CLASS_GUID_ROWS_SAMPLE)
