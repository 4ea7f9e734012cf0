// The OpenAL entry points the module resolves from the library it opens at run time, in their
// order of resolution, and the one process-wide table through which every OpenAL call of the
// module goes. The table is written only while the module is initialised or deinitialised on the
// main thread and read without locks afterwards.
//
// The entries the module calls and the other OpenAL 1.1 core entries are required: a library
// without one of them is refused. The other extension entries (effects, filters, effect slots,
// thread contexts and the remaining Soft extensions) are optional: a missing one stays null,
// nothing of the module calls it, and zor_isOpenALEntryAvailable reports it absent.
#pragma once

#include <cstddef>
#include <cstdint>

#ifndef AL_ALEXT_PROTOTYPES
#define AL_ALEXT_PROTOTYPES
#endif
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "zor_common/base/types.h"

// The entries whose types the installed headers lack.
typedef void(AL_APIENTRY* ZorALEventProcSOFT)(ALenum p_eventType, ALuint p_object, ALuint p_param, ALsizei p_length,
                                              const ALchar* p_message, void* p_userParam);
// p_types points to p_count event types, and p_enable switches all of them on or off in one call:
// with p_count 2 the library reads p_types[0] and p_types[1]. This type and the ones after it are
// written by hand, so the compiler has no header prototype to compare them with. Each must agree
// with the library in its parameters, return type and calling convention, because a resolved
// address is stored without any check of its signature.
typedef void(AL_APIENTRY* ZorALEventControlSOFT)(ALsizei p_count, const ALenum* p_types, ALboolean p_enable);
// Registers a handler together with the pointer it gets back as its last argument.
// OpenALAudioDevice::openALEventCallback has the ZorALEventProcSOFT signature, AL_APIENTRY
// included, so it fits p_callback without a cast; a change to one declaration needs the same
// change in the other. The library holds p_userParam as a raw pointer and takes no reference, so
// the object behind it has to stay alive until the handler is replaced or removed.
typedef void(AL_APIENTRY* ZorALEventCallbackSOFT)(ZorALEventProcSOFT p_callback, void* p_userParam);
// Hands the pointer back as the return value, while the next type writes it to memory of the
// caller. Both entries are OPTIONAL in the table, so their fields can still be null after a
// successful resolve and need a test before a call.
typedef void*(AL_APIENTRY* ZorALGetPointerSOFT)(ALenum p_name);
// The result goes through p_values, so the caller supplies the storage: for a name with a single
// value, the address of one void* variable is enough. The parameter is a pointer to a pointer, and
// passing the variable itself instead of its address would make the library write to wherever it
// happens to point.
typedef void(AL_APIENTRY* ZorALGetPointervSOFT)(ALenum p_name, void** p_values);
// The table has no field of this type. It describes a function that the program supplies and the
// library calls, to fill p_sampleData with up to p_numBytes bytes. The return value is the number
// of bytes written, and a smaller number than requested ends the sound: 1024 returned for a
// request of 4096 means that these 1024 bytes are the last. The library calls it while mixing, so
// an implementation must not block, and it needs AL_APIENTRY like the event handler.
typedef ALsizei(AL_APIENTRY* ZorALBufferCallbackProcSOFT)(ALvoid* p_userPointer, ALvoid* p_sampleData,
                                                          ALsizei p_numBytes);
// Takes a callback where alBufferData takes a data pointer and a size: the buffer gets only its
// format and frequency here, and its samples are requested from p_callback during playback. Both
// p_callback and whatever p_userPointer refers to must therefore stay valid for as long as the
// buffer can ask for samples, not just for this call.
typedef void(AL_APIENTRY* ZorALBufferCallbackSOFT)(ALuint p_buffer, ALenum p_format, ALsizei p_frequency,
                                                   ZorALBufferCallbackProcSOFT p_callback, ALvoid* p_userPointer);
// Reads back one pointer property of a buffer, such as the callback or the user pointer given to
// alBufferCallbackSOFT. The answer is written to *p_value, so the caller passes the address of its
// own ALvoid* variable.
typedef void(AL_APIENTRY* ZorALGetBufferPtrSOFT)(ALuint p_buffer, ALenum p_name, ALvoid** p_value);
// The form for a property made of three pointers, each written through its own parameter, so the
// caller passes the addresses of three separate variables. The v form below takes one address for
// all the values instead.
typedef void(AL_APIENTRY* ZorALGetBuffer3PtrSOFT)(ALuint p_buffer, ALenum p_name, ALvoid** p_value1,
                                                  ALvoid** p_value2, ALvoid** p_value3);
// In C++ this is the same type as ZorALGetBufferPtrSOFT, since parameter names do not count: both
// take a buffer, a name and an ALvoid**. The compiler would therefore accept either entry in place
// of the other, and only the name in the table row keeps them apart. Here p_values is the start of
// an array that must have room for all the values of p_name, so a property of three pointers needs
// three elements.
typedef void(AL_APIENTRY* ZorALGetBufferPtrvSOFT)(ALuint p_buffer, ALenum p_name, ALvoid** p_values);

// p_entry(name, REQUIRED or OPTIONAL, type), in the order of resolution.
#define ZOR_OPENAL_ENTRY_POINTS(p_entry) \
  p_entry(alEnable, REQUIRED, decltype(&::alEnable)) \
  p_entry(alDisable, REQUIRED, decltype(&::alDisable)) \
  p_entry(alIsEnabled, REQUIRED, decltype(&::alIsEnabled)) \
  p_entry(alDopplerFactor, REQUIRED, decltype(&::alDopplerFactor)) \
  p_entry(alDopplerVelocity, REQUIRED, decltype(&::alDopplerVelocity)) \
  p_entry(alSpeedOfSound, REQUIRED, decltype(&::alSpeedOfSound)) \
  p_entry(alDistanceModel, REQUIRED, decltype(&::alDistanceModel)) \
  p_entry(alGetString, REQUIRED, decltype(&::alGetString)) \
  p_entry(alGetBooleanv, REQUIRED, decltype(&::alGetBooleanv)) \
  p_entry(alGetIntegerv, REQUIRED, decltype(&::alGetIntegerv)) \
  p_entry(alGetFloatv, REQUIRED, decltype(&::alGetFloatv)) \
  p_entry(alGetDoublev, REQUIRED, decltype(&::alGetDoublev)) \
  p_entry(alGetBoolean, REQUIRED, decltype(&::alGetBoolean)) \
  p_entry(alGetInteger, REQUIRED, decltype(&::alGetInteger)) \
  p_entry(alGetFloat, REQUIRED, decltype(&::alGetFloat)) \
  p_entry(alGetDouble, REQUIRED, decltype(&::alGetDouble)) \
  p_entry(alGetError, REQUIRED, decltype(&::alGetError)) \
  p_entry(alIsExtensionPresent, REQUIRED, decltype(&::alIsExtensionPresent)) \
  p_entry(alGetProcAddress, REQUIRED, decltype(&::alGetProcAddress)) \
  p_entry(alGetEnumValue, REQUIRED, decltype(&::alGetEnumValue)) \
  p_entry(alListenerf, REQUIRED, decltype(&::alListenerf)) \
  p_entry(alListener3f, REQUIRED, decltype(&::alListener3f)) \
  p_entry(alListenerfv, REQUIRED, decltype(&::alListenerfv)) \
  p_entry(alListeneri, REQUIRED, decltype(&::alListeneri)) \
  p_entry(alListener3i, REQUIRED, decltype(&::alListener3i)) \
  p_entry(alListeneriv, REQUIRED, decltype(&::alListeneriv)) \
  p_entry(alGetListenerf, REQUIRED, decltype(&::alGetListenerf)) \
  p_entry(alGetListener3f, REQUIRED, decltype(&::alGetListener3f)) \
  p_entry(alGetListenerfv, REQUIRED, decltype(&::alGetListenerfv)) \
  p_entry(alGetListeneri, REQUIRED, decltype(&::alGetListeneri)) \
  p_entry(alGetListener3i, REQUIRED, decltype(&::alGetListener3i)) \
  p_entry(alGetListeneriv, REQUIRED, decltype(&::alGetListeneriv)) \
  p_entry(alGenSources, REQUIRED, decltype(&::alGenSources)) \
  p_entry(alDeleteSources, REQUIRED, decltype(&::alDeleteSources)) \
  p_entry(alIsSource, REQUIRED, decltype(&::alIsSource)) \
  p_entry(alSourcef, REQUIRED, decltype(&::alSourcef)) \
  p_entry(alSource3f, REQUIRED, decltype(&::alSource3f)) \
  p_entry(alSourcefv, REQUIRED, decltype(&::alSourcefv)) \
  p_entry(alSourcei, REQUIRED, decltype(&::alSourcei)) \
  p_entry(alSource3i, REQUIRED, decltype(&::alSource3i)) \
  p_entry(alSourceiv, REQUIRED, decltype(&::alSourceiv)) \
  p_entry(alGetSourcef, REQUIRED, decltype(&::alGetSourcef)) \
  p_entry(alGetSource3f, REQUIRED, decltype(&::alGetSource3f)) \
  p_entry(alGetSourcefv, REQUIRED, decltype(&::alGetSourcefv)) \
  p_entry(alGetSourcei, REQUIRED, decltype(&::alGetSourcei)) \
  p_entry(alGetSource3i, REQUIRED, decltype(&::alGetSource3i)) \
  p_entry(alGetSourceiv, REQUIRED, decltype(&::alGetSourceiv)) \
  p_entry(alSourcePlay, REQUIRED, decltype(&::alSourcePlay)) \
  p_entry(alSourceStop, REQUIRED, decltype(&::alSourceStop)) \
  p_entry(alSourceRewind, REQUIRED, decltype(&::alSourceRewind)) \
  p_entry(alSourcePause, REQUIRED, decltype(&::alSourcePause)) \
  p_entry(alSourcePlayv, REQUIRED, decltype(&::alSourcePlayv)) \
  p_entry(alSourceStopv, REQUIRED, decltype(&::alSourceStopv)) \
  p_entry(alSourceRewindv, REQUIRED, decltype(&::alSourceRewindv)) \
  p_entry(alSourcePausev, REQUIRED, decltype(&::alSourcePausev)) \
  p_entry(alSourceQueueBuffers, REQUIRED, decltype(&::alSourceQueueBuffers)) \
  p_entry(alSourceUnqueueBuffers, REQUIRED, decltype(&::alSourceUnqueueBuffers)) \
  p_entry(alGenBuffers, REQUIRED, decltype(&::alGenBuffers)) \
  p_entry(alDeleteBuffers, REQUIRED, decltype(&::alDeleteBuffers)) \
  p_entry(alIsBuffer, REQUIRED, decltype(&::alIsBuffer)) \
  p_entry(alBufferData, REQUIRED, decltype(&::alBufferData)) \
  p_entry(alBufferf, REQUIRED, decltype(&::alBufferf)) \
  p_entry(alBuffer3f, REQUIRED, decltype(&::alBuffer3f)) \
  p_entry(alBufferfv, REQUIRED, decltype(&::alBufferfv)) \
  p_entry(alBufferi, REQUIRED, decltype(&::alBufferi)) \
  p_entry(alBuffer3i, REQUIRED, decltype(&::alBuffer3i)) \
  p_entry(alBufferiv, REQUIRED, decltype(&::alBufferiv)) \
  p_entry(alGetBufferf, REQUIRED, decltype(&::alGetBufferf)) \
  p_entry(alGetBuffer3f, REQUIRED, decltype(&::alGetBuffer3f)) \
  p_entry(alGetBufferfv, REQUIRED, decltype(&::alGetBufferfv)) \
  p_entry(alGetBufferi, REQUIRED, decltype(&::alGetBufferi)) \
  p_entry(alGetBuffer3i, REQUIRED, decltype(&::alGetBuffer3i)) \
  p_entry(alGetBufferiv, REQUIRED, decltype(&::alGetBufferiv)) \
  p_entry(alBufferSubDataSOFT, OPTIONAL, decltype(&::alBufferSubDataSOFT)) \
  p_entry(alBufferSamplesSOFT, OPTIONAL, decltype(&::alBufferSamplesSOFT)) \
  p_entry(alBufferSubSamplesSOFT, OPTIONAL, decltype(&::alBufferSubSamplesSOFT)) \
  p_entry(alGetBufferSamplesSOFT, OPTIONAL, decltype(&::alGetBufferSamplesSOFT)) \
  p_entry(alIsBufferFormatSupportedSOFT, OPTIONAL, decltype(&::alIsBufferFormatSupportedSOFT)) \
  p_entry(alSourcedSOFT, OPTIONAL, decltype(&::alSourcedSOFT)) \
  p_entry(alSource3dSOFT, OPTIONAL, decltype(&::alSource3dSOFT)) \
  p_entry(alSourcedvSOFT, OPTIONAL, decltype(&::alSourcedvSOFT)) \
  p_entry(alGetSourcedSOFT, OPTIONAL, decltype(&::alGetSourcedSOFT)) \
  p_entry(alGetSource3dSOFT, OPTIONAL, decltype(&::alGetSource3dSOFT)) \
  p_entry(alGetSourcedvSOFT, OPTIONAL, decltype(&::alGetSourcedvSOFT)) \
  p_entry(alSourcei64SOFT, OPTIONAL, decltype(&::alSourcei64SOFT)) \
  p_entry(alSource3i64SOFT, OPTIONAL, decltype(&::alSource3i64SOFT)) \
  p_entry(alSourcei64vSOFT, OPTIONAL, decltype(&::alSourcei64vSOFT)) \
  p_entry(alGetSourcei64SOFT, OPTIONAL, decltype(&::alGetSourcei64SOFT)) \
  p_entry(alGetSource3i64SOFT, OPTIONAL, decltype(&::alGetSource3i64SOFT)) \
  p_entry(alGetSourcei64vSOFT, OPTIONAL, decltype(&::alGetSourcei64vSOFT)) \
  p_entry(alGetStringiSOFT, OPTIONAL, decltype(&::alGetStringiSOFT)) \
  p_entry(alEventControlSOFT, REQUIRED, ZorALEventControlSOFT) \
  p_entry(alEventCallbackSOFT, REQUIRED, ZorALEventCallbackSOFT) \
  p_entry(alGetPointerSOFT, OPTIONAL, ZorALGetPointerSOFT) \
  p_entry(alGetPointervSOFT, OPTIONAL, ZorALGetPointervSOFT) \
  p_entry(alBufferCallbackSOFT, OPTIONAL, ZorALBufferCallbackSOFT) \
  p_entry(alGetBufferPtrSOFT, OPTIONAL, ZorALGetBufferPtrSOFT) \
  p_entry(alGetBuffer3PtrSOFT, OPTIONAL, ZorALGetBuffer3PtrSOFT) \
  p_entry(alGetBufferPtrvSOFT, OPTIONAL, ZorALGetBufferPtrvSOFT) \
  p_entry(alGenEffects, OPTIONAL, decltype(&::alGenEffects)) \
  p_entry(alDeleteEffects, OPTIONAL, decltype(&::alDeleteEffects)) \
  p_entry(alIsEffect, OPTIONAL, decltype(&::alIsEffect)) \
  p_entry(alEffecti, OPTIONAL, decltype(&::alEffecti)) \
  p_entry(alEffectiv, OPTIONAL, decltype(&::alEffectiv)) \
  p_entry(alEffectf, OPTIONAL, decltype(&::alEffectf)) \
  p_entry(alEffectfv, OPTIONAL, decltype(&::alEffectfv)) \
  p_entry(alGetEffecti, OPTIONAL, decltype(&::alGetEffecti)) \
  p_entry(alGetEffectiv, OPTIONAL, decltype(&::alGetEffectiv)) \
  p_entry(alGetEffectf, OPTIONAL, decltype(&::alGetEffectf)) \
  p_entry(alGetEffectfv, OPTIONAL, decltype(&::alGetEffectfv)) \
  p_entry(alGenFilters, OPTIONAL, decltype(&::alGenFilters)) \
  p_entry(alDeleteFilters, OPTIONAL, decltype(&::alDeleteFilters)) \
  p_entry(alIsFilter, OPTIONAL, decltype(&::alIsFilter)) \
  p_entry(alFilteri, OPTIONAL, decltype(&::alFilteri)) \
  p_entry(alFilteriv, OPTIONAL, decltype(&::alFilteriv)) \
  p_entry(alFilterf, OPTIONAL, decltype(&::alFilterf)) \
  p_entry(alFilterfv, OPTIONAL, decltype(&::alFilterfv)) \
  p_entry(alGetFilteri, OPTIONAL, decltype(&::alGetFilteri)) \
  p_entry(alGetFilteriv, OPTIONAL, decltype(&::alGetFilteriv)) \
  p_entry(alGetFilterf, OPTIONAL, decltype(&::alGetFilterf)) \
  p_entry(alGetFilterfv, OPTIONAL, decltype(&::alGetFilterfv)) \
  p_entry(alGenAuxiliaryEffectSlots, OPTIONAL, decltype(&::alGenAuxiliaryEffectSlots)) \
  p_entry(alDeleteAuxiliaryEffectSlots, OPTIONAL, decltype(&::alDeleteAuxiliaryEffectSlots)) \
  p_entry(alIsAuxiliaryEffectSlot, OPTIONAL, decltype(&::alIsAuxiliaryEffectSlot)) \
  p_entry(alAuxiliaryEffectSloti, OPTIONAL, decltype(&::alAuxiliaryEffectSloti)) \
  p_entry(alAuxiliaryEffectSlotiv, OPTIONAL, decltype(&::alAuxiliaryEffectSlotiv)) \
  p_entry(alAuxiliaryEffectSlotf, OPTIONAL, decltype(&::alAuxiliaryEffectSlotf)) \
  p_entry(alAuxiliaryEffectSlotfv, OPTIONAL, decltype(&::alAuxiliaryEffectSlotfv)) \
  p_entry(alGetAuxiliaryEffectSloti, OPTIONAL, decltype(&::alGetAuxiliaryEffectSloti)) \
  p_entry(alGetAuxiliaryEffectSlotiv, OPTIONAL, decltype(&::alGetAuxiliaryEffectSlotiv)) \
  p_entry(alGetAuxiliaryEffectSlotf, OPTIONAL, decltype(&::alGetAuxiliaryEffectSlotf)) \
  p_entry(alGetAuxiliaryEffectSlotfv, OPTIONAL, decltype(&::alGetAuxiliaryEffectSlotfv)) \
  p_entry(alcCreateContext, REQUIRED, decltype(&::alcCreateContext)) \
  p_entry(alcMakeContextCurrent, REQUIRED, decltype(&::alcMakeContextCurrent)) \
  p_entry(alcProcessContext, REQUIRED, decltype(&::alcProcessContext)) \
  p_entry(alcSuspendContext, REQUIRED, decltype(&::alcSuspendContext)) \
  p_entry(alcDestroyContext, REQUIRED, decltype(&::alcDestroyContext)) \
  p_entry(alcGetCurrentContext, REQUIRED, decltype(&::alcGetCurrentContext)) \
  p_entry(alcGetContextsDevice, REQUIRED, decltype(&::alcGetContextsDevice)) \
  p_entry(alcOpenDevice, REQUIRED, decltype(&::alcOpenDevice)) \
  p_entry(alcCloseDevice, REQUIRED, decltype(&::alcCloseDevice)) \
  p_entry(alcGetError, REQUIRED, decltype(&::alcGetError)) \
  p_entry(alcIsExtensionPresent, REQUIRED, decltype(&::alcIsExtensionPresent)) \
  p_entry(alcGetProcAddress, REQUIRED, decltype(&::alcGetProcAddress)) \
  p_entry(alcGetEnumValue, REQUIRED, decltype(&::alcGetEnumValue)) \
  p_entry(alcGetString, REQUIRED, decltype(&::alcGetString)) \
  p_entry(alcGetIntegerv, REQUIRED, decltype(&::alcGetIntegerv)) \
  p_entry(alcCaptureOpenDevice, REQUIRED, decltype(&::alcCaptureOpenDevice)) \
  p_entry(alcCaptureCloseDevice, REQUIRED, decltype(&::alcCaptureCloseDevice)) \
  p_entry(alcCaptureStart, REQUIRED, decltype(&::alcCaptureStart)) \
  p_entry(alcCaptureStop, REQUIRED, decltype(&::alcCaptureStop)) \
  p_entry(alcCaptureSamples, REQUIRED, decltype(&::alcCaptureSamples)) \
  p_entry(alcSetThreadContext, OPTIONAL, decltype(&::alcSetThreadContext)) \
  p_entry(alcGetThreadContext, OPTIONAL, decltype(&::alcGetThreadContext)) \
  p_entry(alcLoopbackOpenDeviceSOFT, OPTIONAL, decltype(&::alcLoopbackOpenDeviceSOFT)) \
  p_entry(alcIsRenderFormatSupportedSOFT, OPTIONAL, decltype(&::alcIsRenderFormatSupportedSOFT)) \
  p_entry(alcRenderSamplesSOFT, OPTIONAL, decltype(&::alcRenderSamplesSOFT)) \
  p_entry(alcDevicePauseSOFT, OPTIONAL, decltype(&::alcDevicePauseSOFT)) \
  p_entry(alcDeviceResumeSOFT, OPTIONAL, decltype(&::alcDeviceResumeSOFT)) \
  p_entry(alcGetStringiSOFT, OPTIONAL, decltype(&::alcGetStringiSOFT)) \
  p_entry(alcResetDeviceSOFT, OPTIONAL, decltype(&::alcResetDeviceSOFT)) \
  p_entry(alcGetInteger64vSOFT, OPTIONAL, decltype(&::alcGetInteger64vSOFT))

namespace zor {

// Holds one function pointer for each row of the list, named exactly like the OpenAL function, so
// a call reads g_openAL.alDeleteSources(1, &name). The slot table in the source file expands the
// same list, which means that a new row creates the field and its resolving step together, with
// only the asserted count left to adjust. As a plain aggregate of pointers, the table is null from
// the start through its empty initialiser, before any other code runs, so a test for null works
// even before the library is loaded.
struct OpenALEntryPoints {
// Uses the type and the name of a row and drops p_kind, so the words REQUIRED and OPTIONAL need no
// definition here; the source file defines them where it needs their values. The row of
// alEventControlSOFT becomes "ZorALEventControlSOFT alEventControlSOFT;" and that of alEnable
// becomes "decltype(&::alEnable) alEnable;". The leading :: makes the type come from the global
// OpenAL prototype and not from the field of the same name. decltype does not evaluate its
// operand, so the prototypes serve for their types alone and create no link-time need for the
// OpenAL library.
#define ZOR_OPENAL_ENTRY_FIELD(p_name, p_kind, p_type) p_type p_name;
  // Each field has to remain a function pointer: the resolver and the unloader reach it through a
  // void** and write exactly one pointer there, so a row with a wider or narrower type would be
  // filled wrongly. The fields follow the order of the list, but the lookups go by slot address or
  // by name and do not depend on the layout of the structure.
  ZOR_OPENAL_ENTRY_POINTS(ZOR_OPENAL_ENTRY_FIELD)
#undef ZOR_OPENAL_ENTRY_FIELD
};

// The table and the library handle: null while the library is not loaded.
extern OpenALEntryPoints g_openAL;
// Whoever opens the library stores its handle here: zor_resolveOpenALEntryPoints gets the handle
// as an argument and does not keep it. The order matters when resolving fails, as
// zor_unloadOpenALLibrary returns at once while this is null. With the handle already stored, the
// same call closes the library and clears the entries resolved so far. A second unload finds null
// and does nothing, so the library is not closed twice.
extern void* g_openALLibrary;

// The number of entries in the table (162).
size_t zor_getOpenALEntryCount();
// The entry of the table at p_index in the order of resolution, and its name; null beyond.
void* zor_getOpenALEntry(size_t p_index, const char** p_name);
// FALSE while the library is not loaded or when the loaded one lacks the entry; never logs.
bool_t zor_isOpenALEntryAvailable(const char* p_name);

// Resolves the entries from p_handle in order. A missing required entry logs "Unable to get
// function address:<name>" and answers FALSE (the entries resolved so far stay for the caller to
// clear); missing optional ones are named together in one INFO line.
bool_t zor_resolveOpenALEntryPoints(void* p_handle);
// Closes the library when it is loaded and sets the handle and every entry to null.
void zor_unloadOpenALLibrary();

}  // namespace zor
