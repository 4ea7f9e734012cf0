/*
 * Ties the lifetime of a source and its queue entries to references: a destroyed source gives up
 * its device sound and its entries, and an entry destroyed with its last reference releases its
 * own device sound.
 */
#include "lib_modules/zor_lib_openal/device/sound_source.h"

#include "zor_common/base/log.h"

namespace zor {

SoundBuffer::SoundBuffer(IDeviceSound* p_deviceSound, ALuint p_buffer, QueueBufferCallback_FUNC p_callback,
                         void* p_userData)
    : m_deviceSound(p_deviceSound), m_buffer(p_buffer), m_callback(p_callback), m_userData(p_userData) {
  m_deviceSound->addRef();
}

SoundBuffer::~SoundBuffer() { m_deviceSound->release(); }

SoundSource::~SoundSource() {
  // Runs before the releases below, as OpenAL refuses to delete a buffer still attached to a
  // source. The entry is null once the library is unloaded.
  if (m_alSource != 0 && g_openAL.alDeleteSources != nullptr) {
    g_openAL.alDeleteSources(1, &m_alSource);
  }
  if (m_deviceSound != nullptr) {
    m_deviceSound->release();
  }
  for (List<SoundBuffer*>::iterator it = m_queue.begin(); it != m_queue.end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    (*it)->release();
  }
  m_queue.clear();
}

}  // namespace zor
