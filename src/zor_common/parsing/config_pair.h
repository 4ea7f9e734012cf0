// One entry of a configuration file as the configuration parser read it: the key, the value's text,
// whether the value was written as a number, and the entry's line as written after its value's
// start. Reference-counted: the section that holds it keeps one reference.
//
// The virtual operations follow RefCountedData's in this order, a dispatch-table layout shared by
// the program and its plug-ins.
#pragma once

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class ConfigPair : public RefCountedData {
 public:
  ConfigPair() : m_numeric(FALSE) {}
  // The written text is the value's own.
  ConfigPair(const String& p_name, const String& p_value, bool_t p_numeric)
      : m_name(p_name), m_value(p_value), m_numeric(p_numeric), m_written(p_value) {}
  ConfigPair(const String& p_name, const String& p_value, bool_t p_numeric, const String& p_written)
      : m_name(p_name), m_value(p_value), m_numeric(p_numeric), m_written(p_written) {}
  ~ConfigPair() override {}
  ConfigPair(const ConfigPair&) = delete;
  ConfigPair& operator=(const ConfigPair&) = delete;

  // A new pair with all its fields and a count of its own.
  RefCountedData* clone() const override { return new ConfigPair(m_name, m_value, m_numeric, m_written); }

  // Empty name, value and written text, not numeric.
  virtual void clear();
  virtual const String& getName() const { return m_name; }
  virtual void setName(const String& p_name) { m_name = p_name; }
  // A word, a number's text, or a string's content without its quotes.
  virtual const String& getValue() const { return m_value; }
  virtual void setValue(const String& p_value) { m_value = p_value; }
  // True when the value was read as an integer or floating literal.
  virtual bool_t isNumeric() const { return m_numeric; }
  virtual void setNumeric(bool_t p_numeric) { m_numeric = p_numeric; }
  // The value as it stands on its line, from its first byte (a string's opening quote) to the end
  // of the last item on that line, a comment left out: "5kg" where the value is 5, "a b" where it
  // is a. Empty when nothing follows the "=" on its line. A reader that wants the whole value
  // text, as one would give it anywhere else, reads this one.
  virtual const String& getWrittenValue() const { return m_written; }
  virtual void setWrittenValue(const String& p_written) { m_written = p_written; }

  // "ConfigPair".
  const String& getClassName() const;

 private:
  String m_name;
  String m_value;
  bool_t m_numeric;
  String m_written;
};

}  // namespace zor

template <>
const zor::String& zor_getNameAssociatedToType<zor::ConfigPair>(const zor::ConfigPair*);
