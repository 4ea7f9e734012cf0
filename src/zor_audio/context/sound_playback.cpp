/*
 * Destruction runs from slot to playbacks to device sounds: deleting a slot deletes its playbacks,
 * and each gives back its one sound reference.
 */
#include "zor_audio/context/sound_playback.h"

#include "zor_common/base/log.h"

namespace zor {

SoundPlayback::~SoundPlayback() {
  if (m_deviceSound != nullptr) {
    m_deviceSound->release();
  }
}

AudioRenderingSlot::~AudioRenderingSlot() {
  for (HashMap<uint32_t, SoundPlayback*>::iterator it = m_playbacks.begin(); it != m_playbacks.end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    delete it->m_second;
  }
  m_playbacks.clear();
}

}  // namespace zor
