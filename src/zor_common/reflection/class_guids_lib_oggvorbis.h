// The Ogg Vorbis module's classes, one row each (the kinds: reflection/class_guids.h). The module
// has no table: its classes are created by name or class GUID. A GUID once given never changes.
// Included by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_LIB_OGGVORBIS(p_row) \
  p_row(BY_NAME, OggVorbisAudioDecoder, OGG_VORBIS_AUDIO_DECODER, "a1dd84f5-3d82-45dc-9bd9-ea172393e61c") \
  p_row(BY_NAME, OggVorbisAudioDecoderContext, OGG_VORBIS_AUDIO_DECODER_CONTEXT, "85ea25cd-76fb-42b1-94a5-2850f9b2f5b4") \
  p_row(BY_NAME, OggVorbisAudioEncoder, OGG_VORBIS_AUDIO_ENCODER, "d34ca911-a9e8-4d97-ac34-749c78976145") \
  p_row(BY_NAME, OggVorbisAudioEncoderContext, OGG_VORBIS_AUDIO_ENCODER_CONTEXT, "f5091233-7bee-4429-94d9-e75afe7805e9")

ZOR_DECLARE_MODULE_CLASS_GUIDS(LibOggVorbis, ZOR_CLASS_GUID_ROWS_LIB_OGGVORBIS)
