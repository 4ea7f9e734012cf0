// The wrapper level of ISound, for classes of other modules that extend the sound resource: each
// own operation forwards to the inner object with the same arguments and returns its result
// unchanged. WSoundT<I, B> is that level for a class handed out as I that wraps a B; WSound wraps
// and is handed out as ISound.
//
// Its level services run on the inner object's companion for Sound: init_This and release_This act
// on that level only, the copy, read and write forms on every level of the inner object up to it,
// base level first.
#pragma once

#include <cstdint>

#include "zor_common/audio/i_sound.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory_slots_audio.h"
#include "zor_common/wrappers/w_resource.h"

namespace zor {

template <typename I, typename B = I>
class WSoundT : public WResourceT<I, B> {
 public:
  void init(uint64_t p_numOfSamples, uint32_t p_samplesPerSec, AudioFormatEnum p_format,
            AudioModelEnum p_model) override {
    this->m_interfaceObject->init(p_numOfSamples, p_samplesPerSec, p_format, p_model);
  }
  uint8_t getNumOfChannels() const override { return this->m_interfaceObject->getNumOfChannels(); }
  uint64_t getNumOfSamples() const override { return this->m_interfaceObject->getNumOfSamples(); }
  uint32_t getSamplesPerSec() const override { return this->m_interfaceObject->getSamplesPerSec(); }
  AudioFormatEnum getFormat() const override { return this->m_interfaceObject->getFormat(); }
  AudioModelEnum getModel() const override { return this->m_interfaceObject->getModel(); }
  const IArrayOfObjects* getRegularChannels() const override { return this->m_interfaceObject->getRegularChannels(); }
  IArrayOfObjects* getMutableRegularChannels(bool_t p_addRef) override {
    return this->m_interfaceObject->getMutableRegularChannels(p_addRef);
  }
  void releaseRegularChannels() override { this->m_interfaceObject->releaseRegularChannels(); }
  const IArrayOfObjects* getSubwooferChannels() const override {
    return this->m_interfaceObject->getSubwooferChannels();
  }
  IArrayOfObjects* getMutableSubwooferChannels(bool_t p_addRef) override {
    return this->m_interfaceObject->getMutableSubwooferChannels(p_addRef);
  }
  void releaseSubwooferChannels() override { this->m_interfaceObject->releaseSubwooferChannels(); }
  const IArrayOfObjects* getOverheadChannels() const override { return this->m_interfaceObject->getOverheadChannels(); }
  IArrayOfObjects* getMutableOverheadChannels(bool_t p_addRef) override {
    return this->m_interfaceObject->getMutableOverheadChannels(p_addRef);
  }
  void releaseOverheadChannels() override { this->m_interfaceObject->releaseOverheadChannels(); }
  bool_t importFromAudioTrack(IAudioTrack* p_track) override {
    return this->m_interfaceObject->importFromAudioTrack(p_track);
  }
  bool_t exportToAudioTrack(IAudioTrack* p_track) const override {
    return this->m_interfaceObject->exportToAudioTrack(p_track);
  }
  IAudioTrack* getAudioTrack(bool_t p_addRef) const override {
    return this->m_interfaceObject->getAudioTrack(p_addRef);
  }
  void setAudioTrack(IAudioTrack* p_track) override { this->m_interfaceObject->setAudioTrack(p_track); }
  SoundReserved* getSoundReserved() const override { return this->m_interfaceObject->getSoundReserved(); }

  void init_This() { this->m_interfaceObject->getSoundReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getSoundReserved()->release_This(); }
  void copy_Backwards(const WSoundT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getSoundReserved()->copy_This(p_src->m_interfaceObject);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return this->m_interfaceObject->getSoundReserved()->readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) {
    return this->m_interfaceObject->getSoundReserved()->writeSerialized_This(p_serializer, p_attributePass,
                                                                             p_structurePass, p_flag);
  }
};

typedef WSoundT<ISound> WSound;

}  // namespace zor
