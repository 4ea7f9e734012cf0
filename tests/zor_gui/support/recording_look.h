// A widget whose look is a log: a test subclass over any widget class, extended through its
// wrapper (RecordingLook<zor::WWidget<float>>, RecordingLook<zor::WButtonWidget<double>> ...), that
// records in call order what the widget hands its look: every typed aspect-variable write (kind,
// name, value), every selection of a state part (feature, state, action) and every change of the
// update lock and of the skip-unchanged count. Feedback values come from a script.
//
// The widget makes its element calls on its top-level object, which is this one, so the calls the
// widget makes from inside are recorded too. A variable write also reaches the real instance
// element (which stores it only when a template is bound), but the look answers TRUE whatever
// the element did, so a widget runs as it would over a template that declares every variable. A
// selection answers TRUE unless its name was refused, and is kept as the selected part. The
// counters are the element's own, so isAspectUpdateLocked and isSkipUnchanged answer as usual.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "zor_common/base/types.h"
#include "zor_common/project/aspect_variable_setters.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/variant/variable_value.h"

namespace zor_gui_test {

// One call the widget made on its look. m_kind is the typed setter's suffix ("Float", "Bool",
// "ColorRGBAFloat" ...) for a variable write, "Feature", "State" or "Action" for a selection,
// "lock", "unlock", "beginSkip" or "endSkip" for a counter change and "Feedback" for a feedback
// read. m_name is the variable, the selected part or the feedback name. m_text is the value in
// text for a scalar, a flag ("TRUE", "FALSE") or a string, the count after an unlock or an
// endSkip, and empty otherwise; m_value holds the value written, of the setter's value type.
struct LookCall {
  std::string m_kind;
  std::string m_name;
  std::string m_text;
  std::any m_value;

  // "kind name=text", or "kind name" without a text: one line of a table of expected calls.
  std::string line() const { return m_kind + " " + m_name + (m_text.empty() ? "" : "=" + m_text); }
};

namespace recording_look_detail {

inline std::string toText(const zor::String& p_text) { return std::string(p_text.getData(), p_text.getLength()); }

template <typename V>
std::string describe(const char* p_kind, const V& p_value) {
  if constexpr (std::is_same_v<V, zor::String>) {
    return toText(p_value);
  } else if constexpr (std::is_same_v<V, zor::String*>) {
    return p_value != nullptr ? toText(*p_value) : std::string("null");
  } else if constexpr (std::is_arithmetic_v<V>) {
    if (std::string(p_kind) == "Bool") {
      return p_value ? "TRUE" : "FALSE";
    }
    std::ostringstream out;
    out.precision(9);
    if constexpr (sizeof(V) == 1) {
      out << static_cast<int>(p_value);
    } else {
      out << p_value;
    }
    return out.str();
  } else {
    return std::string();
  }
}

// The setters' value types are named as the element's interface names them, inside zor.
using namespace zor;

template <typename W>
class RecordingLook : public W {
 public:
  RecordingLook() { this->initObjectInterface(); }

  // ---- What the widget did ----

  const std::vector<LookCall>& calls() const { return m_calls; }
  void forget() { m_calls.clear(); }
  // The calls as lines ("Float Text_X=6", "State Check", "lock "), in order.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const LookCall& call : m_calls) {
      out.push_back(call.line());
    }
    return out;
  }
  // The variable writes only, as lines.
  std::vector<std::string> writes() const {
    std::vector<std::string> out;
    for (const LookCall& call : m_calls) {
      if (isWrite(call)) {
        out.push_back(call.line());
      }
    }
    return out;
  }
  // How often p_name was written.
  size_t writeCount(const std::string& p_name) const {
    size_t count = 0;
    for (const LookCall& call : m_calls) {
      count += isWrite(call) && call.m_name == p_name ? 1 : 0;
    }
    return count;
  }
  // The last write of p_name, or null.
  const LookCall* lastWrite(const std::string& p_name) const {
    for (auto position = m_calls.rbegin(); position != m_calls.rend(); ++position) {
      if (isWrite(*position) && position->m_name == p_name) {
        return &*position;
      }
    }
    return nullptr;
  }
  // The value last written to p_name as a V; a failed expectation and V() when it was never
  // written or has another type.
  template <typename V>
  V value(const std::string& p_name) const {
    const LookCall* call = lastWrite(p_name);
    if (call == nullptr) {
      ADD_FAILURE() << "no write of " << p_name;
      return V();
    }
    const V* held = std::any_cast<V>(&call->m_value);
    if (held == nullptr) {
      ADD_FAILURE() << p_name << " was written as " << call->m_kind;
      return V();
    }
    return *held;
  }

  // ---- The script ----

  // getFeedbackValue(p_name) answers a new value holding p_value (the caller releases it).
  template <typename V>
  void scriptFeedback(const std::string& p_name, const V& p_value) {
    m_feedback[p_name] = [p_name, p_value]() {
      if constexpr (std::is_same_v<V, bool>) {
        return zor_createBooleanVariableValue(zor::String(p_name.c_str()), p_value ? TRUE : FALSE);
      } else {
        return zor_createVariableValue<V>(zor::String(p_name.c_str()), p_value);
      }
    };
  }
  // A selection of p_part (feature, state or action) answers FALSE and selects nothing.
  void refusePart(const std::string& p_part) { m_refusedParts.insert(p_part); }

  // ---- The look's side of the element ----

#define ZOR_RECORDING_LOOK_SETTER(p_unused, p_suffix, p_parameter, p_type, p_form)                  \
  zor::bool_t setAspectVariableValue##p_suffix(const zor::String& p_name, p_parameter p_value) override { \
    const p_type copy = p_value;                                                                       \
    record(#p_suffix, p_name, describe(#p_suffix, copy), std::any(copy));       \
    (void)W::setAspectVariableValue##p_suffix(p_name, p_value);                                        \
    return TRUE;                                                                                       \
  }
  ZOR_ASPECT_VARIABLE_SETTER_KINDS(ZOR_RECORDING_LOOK_SETTER, )
#undef ZOR_RECORDING_LOOK_SETTER

  zor::bool_t setSelectedAspectFeature(const zor::String& p_feature) override {
    return select("Feature", p_feature, m_feature);
  }
  const zor::String& getSelectedAspectFeature() const override { return m_feature; }
  zor::bool_t setSelectedAspectState(const zor::String& p_state) override { return select("State", p_state, m_state); }
  const zor::String& getSelectedAspectState() const override { return m_state; }
  zor::bool_t setSelectedAspectAction(const zor::String& p_action) override {
    return select("Action", p_action, m_action);
  }
  const zor::String& getSelectedAspectAction() const override { return m_action; }

  void lockAspectUpdate() override {
    W::lockAspectUpdate();
    record("lock", zor::String(), std::string(), std::any());
  }
  uint32_t unlockAspectUpdate() override {
    const uint32_t count = W::unlockAspectUpdate();
    record("unlock", zor::String(), std::to_string(count), std::any(count));
    return count;
  }
  void beginSkipUnchanged() override {
    W::beginSkipUnchanged();
    record("beginSkip", zor::String(), std::string(), std::any());
  }
  uint32_t endSkipUnchanged() override {
    const uint32_t count = W::endSkipUnchanged();
    record("endSkip", zor::String(), std::to_string(count), std::any(count));
    return count;
  }

  // The scripted value, or null for a name without one; p_reset changes nothing here.
  zor::VariableValue* getFeedbackValue(const zor::String& p_name, zor::bool_t) override {
    record("Feedback", p_name, std::string(), std::any());
    auto found = m_feedback.find(toText(p_name));
    return found != m_feedback.end() ? found->second() : nullptr;
  }

 private:
  static bool isWrite(const LookCall& p_call) {
    static const std::set<std::string> others = {"Feature", "State",   "Action",  "lock",
                                                 "unlock",  "beginSkip", "endSkip", "Feedback"};
    return others.count(p_call.m_kind) == 0;
  }
  void record(const char* p_kind, const zor::String& p_name, std::string p_text, std::any p_value) {
    m_calls.push_back({p_kind, toText(p_name), std::move(p_text), std::move(p_value)});
  }
  zor::bool_t select(const char* p_kind, const zor::String& p_part, zor::String& p_selected) {
    record(p_kind, p_part, std::string(), std::any());
    if (m_refusedParts.count(toText(p_part)) != 0) {
      return FALSE;
    }
    p_selected = p_part;
    return TRUE;
  }

  std::vector<LookCall> m_calls;
  std::map<std::string, std::function<zor::VariableValue*()>> m_feedback;
  std::set<std::string> m_refusedParts;
  zor::String m_feature;
  zor::String m_state;
  zor::String m_action;
};

}  // namespace recording_look_detail

using recording_look_detail::RecordingLook;

}  // namespace zor_gui_test
