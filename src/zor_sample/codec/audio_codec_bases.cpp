#include "zor_sample/codec/audio_codec_bases.h"

namespace zor {

const String& zor_getEmptyAudioCodecText() {
  static const String s_empty;
  return s_empty;
}

void AudioEncoderLevel::copy_This(const AudioEncoderLevel& p_src) {
  m_codecParameters.clear();
  for (List<String>::const_iterator it = p_src.m_codecParameters.beginConst(); it != p_src.m_codecParameters.endConst();
       ++it) {
    m_codecParameters.pushBack(*it);
  }
}

void AudioEncoder::setCodecParameters(const List<String>& p_parameters) {
  List<String>& stored = getLevel().m_codecParameters;
  // The argument may be the stored list itself: it is copied before the list is emptied.
  List<String> copy;
  for (List<String>::const_iterator it = p_parameters.beginConst(); it != p_parameters.endConst(); ++it) {
    copy.pushBack(*it);
  }
  stored.clear();
  for (List<String>::const_iterator it = copy.beginConst(); it != copy.endConst(); ++it) {
    stored.pushBack(*it);
  }
}

}  // namespace zor
