// One section of a configuration file: its name, without the brackets, and its entries in the
// order they were read. Neither names nor keys are made unique. Reference-counted: the parser
// that read it keeps one reference; the section keeps one to each of its pairs.
//
// The virtual operations follow RefCountedData's in this order, a dispatch-table layout shared by
// the program and its plug-ins.
#pragma once

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/parsing/config_pair.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class ConfigSection : public RefCountedData {
 public:
  ConfigSection() {}
  ~ConfigSection() override;
  ConfigSection(const ConfigSection&) = delete;
  ConfigSection& operator=(const ConfigSection&) = delete;

  // A new section of the same name, without pairs.
  RefCountedData* clone() const override;

  // Releases every pair and empties the name.
  virtual void clear();
  virtual const String& getName() const { return m_name; }
  virtual void setName(const String& p_name) { m_name = p_name; }
  virtual const List<ConfigPair*>& getPairs() const { return m_pairs; }
  // Null is ignored; otherwise the section adds a reference and appends the pair.
  virtual void pushBackPair(ConfigPair* p_pair);
  // Releases every pair.
  virtual void clearPairs();

  // "ConfigSection".
  const String& getClassName() const;

 private:
  String m_name;
  List<ConfigPair*> m_pairs;
};

}  // namespace zor

template <>
const zor::String& zor_getNameAssociatedToType<zor::ConfigSection>(const zor::ConfigSection*);
