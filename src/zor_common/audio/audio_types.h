// The names that the audio interfaces pass between the audio module and its users without looking
// inside them: the audio enums (32-bit values whose members the audio vocabulary defines), the
// records and interfaces of the audio track, the device settings and the window, and the two
// callbacks through which a device reports to the context that created a source.
#pragma once

#include <cstdint>

namespace zor {

enum class AudioFormatEnum : uint32_t;
enum class AudioModelEnum : uint32_t;
enum class AudioChannelTypeEnum : uint32_t;
enum class DistanceModelEnum : uint32_t;
enum class SoundPlaybackStateEnum : uint32_t;
enum class SoundSourceStateEnum : uint32_t;

// The sample module's class GUIDs, by which its interfaces are created.
struct SampleClassGUIDs;

class AudioDeviceSettings;
class IAudioContext;
class IAudioTrack;
class IDeviceSound;
class IWindow;

// Called after the state of a source changed, with the context and playback id given when the
// source was created and the source's id.
typedef void (*SoundEventCallback_FUNC)(IAudioContext* p_context, uint32_t p_playbackID, uint32_t p_sourceID);
// Called for each device sound queued on a streaming source once it has been played and taken off
// the queue, with the user data given when it was queued.
typedef void (*QueueBufferCallback_FUNC)(IAudioContext* p_context, uint32_t p_playbackID, uint32_t p_sourceID,
                                         IDeviceSound* p_deviceSound, void* p_userData);

}  // namespace zor
