// RefPtr<T>: one counted reference on an object that counts its own references (addRef and
// release, as every framework object does), for code inside the framework. It takes a pointer
// either as a reference the caller hands over (adopt: a create, clone or getter that added one)
// or as one it does not own (share: it adds its own), gives the reference back when it goes, and
// moves without touching the count. The interfaces that plug-ins compile against keep raw
// pointers: get() passes the object without its reference, detach() hands the reference over.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace zor {

template <typename T>
class RefPtr {
 public:
  RefPtr() : m_object(nullptr) {}
  RefPtr(std::nullptr_t) : m_object(nullptr) {}
  ~RefPtr() { dropReference(); }

  // Takes over the caller's reference: nothing is counted.
  [[nodiscard]] static RefPtr adopt(T* p_object) { return RefPtr(p_object); }
  // Adds a reference of its own to an object the caller keeps holding.
  [[nodiscard]] static RefPtr share(T* p_object) {
    if (p_object != nullptr) {
      p_object->addRef();
    }
    return RefPtr(p_object);
  }

  RefPtr(const RefPtr& p_other) : m_object(p_other.m_object) { addReference(); }
  RefPtr(RefPtr&& p_other) noexcept : m_object(p_other.m_object) { p_other.m_object = nullptr; }
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  RefPtr(const RefPtr<U>& p_other) : m_object(p_other.get()) {
    addReference();
  }
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  RefPtr(RefPtr<U>&& p_other) noexcept : m_object(p_other.detach()) {}

  // The new reference is counted before the old one is given back, so assigning the object the
  // pointer already holds never drops it.
  RefPtr& operator=(const RefPtr& p_other) {
    RefPtr(p_other).swap(*this);
    return *this;
  }
  RefPtr& operator=(RefPtr&& p_other) noexcept {
    RefPtr(std::move(p_other)).swap(*this);
    return *this;
  }
  RefPtr& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  // Gives the held reference back and holds nothing.
  void reset() { RefPtr().swap(*this); }
  void swap(RefPtr& p_other) noexcept { std::swap(m_object, p_other.m_object); }

  T* get() const { return m_object; }
  T* operator->() const { return m_object; }
  T& operator*() const { return *m_object; }
  explicit operator bool() const { return m_object != nullptr; }

  // Hands the held reference to the caller (a raw-pointer interface that returns one) and holds
  // nothing; the count does not change.
  [[nodiscard]] T* detach() {
    T* object = m_object;
    m_object = nullptr;
    return object;
  }

  friend bool operator==(const RefPtr& p_left, const RefPtr& p_right) { return p_left.m_object == p_right.m_object; }
  friend bool operator==(const RefPtr& p_left, const T* p_right) { return p_left.m_object == p_right; }

 private:
  explicit RefPtr(T* p_object) : m_object(p_object) {}
  void addReference() {
    if (m_object != nullptr) {
      m_object->addRef();
    }
  }
  void dropReference() {
    if (m_object != nullptr) {
      m_object->release();
    }
  }

  T* m_object;
};

}  // namespace zor
