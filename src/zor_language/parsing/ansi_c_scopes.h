// The names a C program declares in each open scope, innermost last: ordinary identifiers and
// typedef names, struct, union and enum tags (declared and defined), the defining type names of
// structs and unions, and a semantic type for every variable, enumerator, typedef name and
// function. Every block the C parser reads opens one scope and closes it on every way out, so
// the stacks are empty between parses. A function's parameters wait as pending names and types
// until the next scope (its body's) takes them over.
#pragma once

#include <cstddef>

#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/language/ast_nodes.h"
#include "zor_common/text/string.h"
#include "zor_language/parsing/ansi_c_semantic_type.h"

namespace zor {

typedef HashSet<String> AnsiCNameSet;
typedef HashMap<String, AnsiCSemanticType> AnsiCTypeMap;
typedef HashMap<String, const TypeNameASTNode*> AnsiCDefinitionMap;

class AnsiCScopes {
 public:
  AnsiCScopes() = default;
  ~AnsiCScopes() { release(); }
  AnsiCScopes(const AnsiCScopes&) = delete;
  AnsiCScopes& operator=(const AnsiCScopes&) = delete;

  // One new container on each stack; pending parameters become the new scope's first names.
  void pushScope();
  // Drops the innermost container of each stack; nothing when no scope is open.
  void popScope();
  // Every scope and the pending parameters dropped.
  void release();
  // Lookups, innermost scope first. An ordinary name of a scope hides a typedef name of an outer
  // one. A variable of any scope is found before an enumerator.
  bool_t isTypedefName(const String& p_name) const;
  bool_t findVariableType(const String& p_name, AnsiCSemanticType& p_type) const;
  bool_t findEnumeratorType(const String& p_name, AnsiCSemanticType& p_type) const;
  bool_t findTypedefType(const String& p_name, AnsiCSemanticType& p_type) const;
  bool_t findFunctionType(const String& p_name, AnsiCSemanticType& p_type) const;
  // The type name that defines the members of p_typeName's struct or union tag.
  bool_t findCompositeDefinition(const TypeNameASTNode* p_typeName, const TypeNameASTNode*& p_definition) const;

  // The number of open scopes (every stack has this length).
  size_t getDepth() const { return m_depth; }

  // Ordinary identifiers: variables, functions, parameters, enumerators.
  List<AnsiCNameSet*> m_identifiers;
  List<AnsiCNameSet*> m_typedefNames;
  List<AnsiCTypeMap*> m_variableTypes;
  List<AnsiCTypeMap*> m_enumeratorTypes;
  List<AnsiCTypeMap*> m_typedefTypes;
  // The return type of each function.
  List<AnsiCTypeMap*> m_functionTypes;
  List<AnsiCNameSet*> m_structTagsDeclared;
  List<AnsiCNameSet*> m_structTagsDefined;
  List<AnsiCDefinitionMap*> m_structDefinitions;
  List<AnsiCNameSet*> m_unionTagsDeclared;
  List<AnsiCNameSet*> m_unionTagsDefined;
  List<AnsiCDefinitionMap*> m_unionDefinitions;
  List<AnsiCNameSet*> m_enumTagsDeclared;
  List<AnsiCNameSet*> m_enumTagsDefined;

  // Owned; NULL when no function's parameters wait for its body.
  AnsiCNameSet* m_pendingParameterNames = nullptr;
  AnsiCTypeMap* m_pendingParameterTypes = nullptr;

 private:
  size_t m_depth = 0;
};

}  // namespace zor
