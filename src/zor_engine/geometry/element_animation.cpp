/*
 * Advances an element's animation by the elapsed time and poses the elements its action's nodes
 * drive. Time, status and ping-pong direction are kept on the playing element, so a call continues
 * from where the last one left off. The new time is settled first, by the cycle mode, and only
 * then turned into a sample position, at which each node's position, rotation and scale keys are
 * mixed and written straight into the driven element's transform.
 */
#include "zor_engine/geometry/element_animation.h"

#include <cmath>

#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/project/i_animation.h"
#include "zor_common/project/i_animation_action.h"
#include "zor_common/project/i_animation_node.h"

namespace zor {

namespace {

template <typename T>
bool isFinite(const Vector3<T>& p_value) {
  return std::isfinite(p_value.x) && std::isfinite(p_value.y) && std::isfinite(p_value.z);
}

// NaN fails both comparisons and comes back unchanged, which is why the sampled vectors are still
// tested before use.
double heldWithin(double p_value, double p_low, double p_high) {
  return p_value > p_high ? p_high : (p_value < p_low ? p_low : p_value);
}

// The key pair around p_time: the interpolation factor between key p_index - 1 and p_index, or
// the last key alone (p_index = size, factor unused).
template <typename K>
bool_t sampleKeys(const Array<K>& p_keys, double p_time, decltype(K().m_value)& p_value,
                  decltype(K().m_value) (*p_mix)(const decltype(K().m_value)&, const decltype(K().m_value)&, double)) {
  const size_t count = p_keys.getSize();
  if (count == 0) {
    // p_value is left untouched, so a channel without keys leaves that part of the transform as it
    // was.
    return FALSE;
  }
  if (count == 1) {
    p_value = p_keys[0].m_value;
    return TRUE;
  }
  for (size_t k = 1; k < count; ++k) {
    // Relies on keys in ascending time. With keys at 0, 100 and 200, time 150 stops at k = 2 with
    // factor 0.5; a time before the first key stops at k = 1 and the clamp gives factor 0, the
    // first key.
    if (p_keys[k].m_time >= p_time) {
      const double t0 = p_keys[k - 1].m_time;
      const double t1 = p_keys[k].m_time;
      // Two keys at the same time would divide by zero; the earlier one is taken.
      const double f = t1 == t0 ? 0.0 : heldWithin((p_time - t0) / (t1 - t0), 0.0, 1.0);
      p_value = p_mix(p_keys[k - 1].m_value, p_keys[k].m_value, f);
      return TRUE;
    }
  }
  p_value = p_keys[count - 1].m_value;
  return TRUE;
}

template <typename T>
Vector3<T> mixLinear(const Vector3<T>& p_a, const Vector3<T>& p_b, double p_f) {
  const T f = static_cast<T>(p_f);
  const T g = static_cast<T>(1.0 - p_f);
  return Vector3<T>(p_a.x * g + p_b.x * f, p_a.y * g + p_b.y * f, p_a.z * g + p_b.z * f);
}

template <typename T>
Vector4<T> mixSpherical(const Vector4<T>& p_a, const Vector4<T>& p_b, double p_f) {
  return Vector4<T>::slerp(p_a, p_b, static_cast<T>(p_f));
}

// The selected action, or the first of the map without a selection; null when there is none.
template <typename T>
IAnimationAction<T>* selectedAction(IElement3D<T>* p_element, IAnimation<T>* p_animation) {
  IHashMapOfObjects<String>* actions = p_animation->getMutableActions(FALSE);
  if (actions == nullptr || actions->isEmpty()) {
    return nullptr;
  }
  const String& name = p_element->getSelectedAnimationAction();
  IObject* found = nullptr;
  if (name.getLength() != 0) {
    IHashMapOfObjects<String>::iterator it = actions->find(name);
    // A selected name missing from the map gives null, not the first action, so nothing plays.
    found = it != actions->end() ? it->m_second : nullptr;
  } else {
    found = actions->begin()->m_second;
  }
  return dynamic_cast<IAnimationAction<T>*>(found);
}

// PINGPONG: the time reflected at both ends, the direction turned at each reflection.
double pingPong(double p_time, double p_step, double p_duration, bool_t& p_forward) {
  // Needs a positive, finite p_duration: with 0 the loop below would flip a nonzero time's sign
  // forever. For a duration of 1000, time 900 going forward with step 300 reaches 1200, which
  // reflects to 800 going backward.
  double t = p_time + (p_forward ? p_step : -p_step);
  // A step of many periods changes neither the result nor the direction by whole periods.
  const double period = 2.0 * p_duration;
  if (t > period || t < -period) {
    // fmod keeps the sign, so the loop is left with at most two reflections.
    t = std::fmod(t, period);
  }
  for (;;) {
    if (t > p_duration) {
      t = p_duration - (t - p_duration);
      p_forward = FALSE;
    } else if (t < 0.0) {
      t = -t;
      p_forward = TRUE;
    } else {
      return t;
    }
  }
}

}  // namespace

template <typename T>
void zor_playElementAnimation(IElement3D<T>* p_element, double p_elapsedSeconds) {
  IAnimation<T>* animation = p_element->getAnimation();
  const AnimationStatusEnum status = p_element->getAnimationStatus();
  if (animation == nullptr || status == AnimationStatusEnum::STOP || animation->getActions() == nullptr) {
    return;
  }
  IAnimationAction<T>* action = selectedAction(p_element, animation);
  if (action == nullptr) {
    return;
  }
  // A duration that is not a positive number plays as an action of no length: its first keys.
  double duration = action->getDuration();
  if (!(duration > 0.0) || !std::isfinite(duration)) {
    duration = 0.0;
  }
  double t = p_element->getAnimationTime();
  // A stored time of NaN fails both comparisons and restarts at 0.
  t = t > duration ? duration : (t > 0.0 ? t : 0.0);
  // Animation times are in milliseconds.
  const double step = p_elapsedSeconds * 1000.0;
  // When the time does not advance, the pose at the stored time is still applied below.
  if (status == AnimationStatusEnum::PLAY && step > 0.0 && std::isfinite(step)) {
    const AnimationCycleEnum cycle = p_element->getAnimationCycle();
    // Handled apart because the wrap and the reflection both need a nonzero duration.
    if (duration == 0.0) {
      if (cycle != AnimationCycleEnum::LOOP && cycle != AnimationCycleEnum::PINGPONG) {
        p_element->setAnimationStatus(AnimationStatusEnum::STOP);
      }
    } else if (cycle == AnimationCycleEnum::LOOP) {
      t += step;
      if (t >= duration) {
        // Removes whole turns at once: 2200 in a duration of 1000 becomes 200, and exactly 1000
        // becomes 0.
        t -= duration * std::trunc(t / duration);
      }
    } else if (cycle == AnimationCycleEnum::PINGPONG) {
      Element3DReserved<T>* reserved = p_element->getElement3DReserved();
      // The time alone cannot tell which way it is moving, so the direction is carried between
      // frames as this flag, set meaning forward.
      bool_t forward = reserved->isAnimationStateSet();
      t = pingPong(t, step, duration, forward);
      reserved->setAnimationStateSet(forward);
    } else {
      t += step;
      if (t >= duration) {
        t = duration;
        // The final pose is still written in this call; later calls return early on STOP.
        p_element->setAnimationStatus(AnimationStatusEnum::STOP);
      }
    }
  }
  p_element->setAnimationTime(t);
  // Backward play mirrors only the sample position, while the stored time keeps its own course:
  // time 300 of 1000 samples at 700.
  const double sample = heldWithin(p_element->isPlayBackwards() ? duration - t : t, 0.0, duration);
  const IArrayOfObjects* nodes = action->getNodes();
  for (uint64_t i = 0; nodes != nullptr && i < nodes->getSize(); ++i) {
    IAnimationNode<T>* node = dynamic_cast<IAnimationNode<T>*>(nodes->getData()[i]);
    IElement3D<T>* driven = node != nullptr ? dynamic_cast<IElement3D<T>*>(node->getNodeRef().getObject()) : nullptr;
    // A node of another number type, or one whose reference yields no matching element, is skipped
    // without stopping the rest.
    if (driven == nullptr) {
      continue;
    }
    Transform3D<T>& transform = driven->getMutableTransform();
    // Keys come from files: a value that is not a finite number is not applied.
    Vector3<T> position;
    if (sampleKeys(node->getPositionKeys(), sample, position, &mixLinear<T>) && isFinite(position)) {
      transform.position = position;
    }
    Vector4<T> quaternion;
    if (sampleKeys(node->getRotationKeys(), sample, quaternion, &mixSpherical<T>)) {
      Matrix4x4<T> rotation;
      // Keys hold quaternions but the transform stores angles, hence the way through a matrix. The
      // finite test comes after the conversion, on the values actually written.
      rotation.rotateQuaternion(quaternion);
      Vector3<T> angles;
      rotation.toEuler(angles);
      if (isFinite(angles)) {
        transform.rotation = angles;
      }
    }
    Vector3<T> scale;
    if (sampleKeys(node->getScaleKeys(), sample, scale, &mixLinear<T>) && isFinite(scale)) {
      transform.scale = scale;
    }
  }
}

// The template's body is visible only in this source, so another number type needs its own
// instantiation here to link.
template void zor_playElementAnimation<float>(IElement3D<float>*, double);
template void zor_playElementAnimation<double>(IElement3D<double>*, double);

}  // namespace zor
