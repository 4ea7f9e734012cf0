/*
 * Opens, closes and searches the C parser's scopes, kept as parallel lists in which the same
 * position belongs to the same scope. pushScope and popScope change all the lists together, and
 * the lookups that walk two lists under one loop condition rely on their equal length. Lookups run
 * from the outermost scope inwards and let a later match replace an earlier one. The containers
 * are owned and deleted here; the type name nodes that the definition maps point to are not.
 */
#include "zor_language/parsing/ansi_c_scopes.h"

namespace zor {

namespace {

// Needs a stack that is not empty. The container is deleted before its pointer is popped, since
// the list entry is what still leads to it.
template <typename C>
void dropInnermost(List<C*>& p_stack) {
  delete p_stack.back();
  p_stack.popBack();
}

template <typename C>
void dropAll(List<C*>& p_stack) {
  while (!p_stack.isEmpty()) {
    dropInnermost(p_stack);
  }
}

// The innermost map of p_stack that holds p_name; the stacks are walked outermost first, so the
// last match wins.
template <typename V>
bool_t findInnermost(const List<HashMap<String, V>*>& p_stack, const String& p_name, V& p_value) {
  bool_t found = FALSE;
  for (typename List<HashMap<String, V>*>::const_iterator it = p_stack.beginConst(); it != p_stack.endConst(); ++it) {
    typename HashMap<String, V>::const_iterator entry = (*it)->findConst(p_name);
    if (entry != (*it)->endConst()) {
      // With x in scopes 0 and 2, scope 0's value is written first and scope 2's then replaces it.
      // Without a match p_value keeps what the caller put there.
      p_value = (*entry).m_second;
      found = TRUE;
    }
  }
  return found;
}

}  // namespace

bool_t AnsiCScopes::isTypedefName(const String& p_name) const {
  bool_t typedefName = FALSE;
  List<AnsiCNameSet*>::const_iterator typedefs = m_typedefNames.beginConst();
  for (List<AnsiCNameSet*>::const_iterator it = m_identifiers.beginConst(); it != m_identifiers.endConst();
       ++it, ++typedefs) {
    // A scope that has the name in neither set leaves the outer answer standing. Typedef T in
    // scope 0, variable T in scope 1 and typedef T in scope 2 give TRUE, FALSE, TRUE.
    if ((*it)->check(p_name)) {
      typedefName = FALSE;
    } else if ((*typedefs)->check(p_name)) {
      typedefName = TRUE;
    }
  }
  return typedefName;
}

bool_t AnsiCScopes::findVariableType(const String& p_name, AnsiCSemanticType& p_type) const {
  if (findInnermost(m_variableTypes, p_name, p_type)) {
    return TRUE;
  }
  return findEnumeratorType(p_name, p_type);
}

bool_t AnsiCScopes::findEnumeratorType(const String& p_name, AnsiCSemanticType& p_type) const {
  return findInnermost(m_enumeratorTypes, p_name, p_type);
}

bool_t AnsiCScopes::findFunctionType(const String& p_name, AnsiCSemanticType& p_type) const {
  return findInnermost(m_functionTypes, p_name, p_type);
}

bool_t AnsiCScopes::findTypedefType(const String& p_name, AnsiCSemanticType& p_type) const {
  bool_t found = FALSE;
  List<AnsiCTypeMap*>::const_iterator typedefs = m_typedefTypes.beginConst();
  for (List<AnsiCTypeMap*>::const_iterator it = m_variableTypes.beginConst(); it != m_variableTypes.endConst();
       ++it, ++typedefs) {
    if ((*it)->findConst(p_name) != (*it)->endConst()) {
      // A variable hides the outer typedef, but p_type may already hold that typedef's type, so it
      // counts only when the result is TRUE.
      found = FALSE;
      continue;
    }
    AnsiCTypeMap::const_iterator entry = (*typedefs)->findConst(p_name);
    if (entry != (*typedefs)->endConst()) {
      p_type = (*entry).m_second;
      found = TRUE;
    }
  }
  return found;
}

bool_t AnsiCScopes::findCompositeDefinition(const TypeNameASTNode* p_typeName,
                                            const TypeNameASTNode*& p_definition) const {
  // Cleared first, so each failing path leaves NULL.
  p_definition = nullptr;
  // A type name without a tag has no key to look up.
  if (p_typeName == nullptr || p_typeName->structTagName.getLength() == 0) {
    return FALSE;
  }
  if (p_typeName->isStruct != 0) {
    return findInnermost(m_structDefinitions, p_typeName->structTagName, p_definition);
  }
  if (p_typeName->isUnion != 0) {
    return findInnermost(m_unionDefinitions, p_typeName->structTagName, p_definition);
  }
  return FALSE;
}

void AnsiCScopes::pushScope() {
  AnsiCNameSet* identifiers = new AnsiCNameSet();
  // The names are moved into the new scope's set and the pointer is cleared, so a nested block
  // does not receive them again. As ordinary identifiers they hide outer typedef names inside the
  // body.
  if (m_pendingParameterNames != nullptr) {
    *identifiers = *m_pendingParameterNames;
    delete m_pendingParameterNames;
    m_pendingParameterNames = nullptr;
  }
  AnsiCTypeMap* variableTypes = new AnsiCTypeMap();
  if (m_pendingParameterTypes != nullptr) {
    *variableTypes = *m_pendingParameterTypes;
    delete m_pendingParameterTypes;
    m_pendingParameterTypes = nullptr;
  }
  m_identifiers.pushBack(identifiers);
  m_typedefNames.pushBack(new AnsiCNameSet());
  m_variableTypes.pushBack(variableTypes);
  m_enumeratorTypes.pushBack(new AnsiCTypeMap());
  m_typedefTypes.pushBack(new AnsiCTypeMap());
  m_functionTypes.pushBack(new AnsiCTypeMap());
  m_structTagsDeclared.pushBack(new AnsiCNameSet());
  m_structTagsDefined.pushBack(new AnsiCNameSet());
  m_structDefinitions.pushBack(new AnsiCDefinitionMap());
  m_unionTagsDeclared.pushBack(new AnsiCNameSet());
  m_unionTagsDefined.pushBack(new AnsiCNameSet());
  m_unionDefinitions.pushBack(new AnsiCDefinitionMap());
  m_enumTagsDeclared.pushBack(new AnsiCNameSet());
  m_enumTagsDefined.pushBack(new AnsiCNameSet());
  ++m_depth;
}

void AnsiCScopes::popScope() {
  // Guards dropInnermost against empty lists. Pending parameters are left alone.
  if (m_depth == 0) {
    return;
  }
  dropInnermost(m_identifiers);
  dropInnermost(m_typedefNames);
  dropInnermost(m_variableTypes);
  dropInnermost(m_enumeratorTypes);
  dropInnermost(m_typedefTypes);
  dropInnermost(m_functionTypes);
  dropInnermost(m_structTagsDeclared);
  dropInnermost(m_structTagsDefined);
  dropInnermost(m_structDefinitions);
  dropInnermost(m_unionTagsDeclared);
  dropInnermost(m_unionTagsDefined);
  dropInnermost(m_unionDefinitions);
  dropInnermost(m_enumTagsDeclared);
  dropInnermost(m_enumTagsDefined);
  --m_depth;
}

void AnsiCScopes::release() {
  dropAll(m_identifiers);
  dropAll(m_typedefNames);
  dropAll(m_variableTypes);
  dropAll(m_enumeratorTypes);
  dropAll(m_typedefTypes);
  dropAll(m_functionTypes);
  dropAll(m_structTagsDeclared);
  dropAll(m_structTagsDefined);
  dropAll(m_structDefinitions);
  dropAll(m_unionTagsDeclared);
  dropAll(m_unionTagsDefined);
  dropAll(m_unionDefinitions);
  dropAll(m_enumTagsDeclared);
  dropAll(m_enumTagsDefined);
  m_depth = 0;
  // Pending containers are on no stack, so dropAll does not reach them. Clearing the pointers lets
  // release run again, as the destructor does, without a second delete.
  delete m_pendingParameterNames;
  m_pendingParameterNames = nullptr;
  delete m_pendingParameterTypes;
  m_pendingParameterTypes = nullptr;
}

}  // namespace zor
