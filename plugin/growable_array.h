// GrowableArray<T>: the commands' lists of scene objects, which can be as long as a scene is
// large. Elements live in memory from the module's allocator and are copied when it grows; an
// append that finds no memory says so (false) and leaves the array as it was. Nothing throws.
// Header only; compiles as C++98.
#ifndef VISTREL_GROWABLE_ARRAY_H
#define VISTREL_GROWABLE_ARRAY_H

#include <cstddef>
#include <cstdlib>
#include <new>

template <typename T>
class GrowableArray {
 public:
  GrowableArray() : items_(NULL), size_(0), capacity_(0) {}
  ~GrowableArray() { clear(); }

  bool append(const T& item) {
    if (size_ == capacity_ && !grow()) {
      return false;
    }
    new (static_cast<void*>(items_ + size_)) T(item);
    ++size_;
    return true;
  }
  void clear() {
    for (std::size_t i = 0; i < size_; ++i) {
      items_[i].~T();
    }
    std::free(items_);
    items_ = NULL;
    size_ = 0;
    capacity_ = 0;
  }
  std::size_t size() const { return size_; }
  T& operator[](std::size_t i) { return items_[i]; }
  const T& operator[](std::size_t i) const { return items_[i]; }

 private:
  GrowableArray(const GrowableArray&);
  GrowableArray& operator=(const GrowableArray&);
  bool grow() {
    const std::size_t capacity = capacity_ * 2 + 16;
    if (capacity > static_cast<std::size_t>(-1) / sizeof(T)) {
      return false;
    }
    T* grown = static_cast<T*>(std::malloc(capacity * sizeof(T)));
    if (grown == NULL) {
      return false;
    }
    for (std::size_t i = 0; i < size_; ++i) {
      new (static_cast<void*>(grown + i)) T(items_[i]);
      items_[i].~T();
    }
    std::free(items_);
    items_ = grown;
    capacity_ = capacity;
    return true;
  }
  T* items_;
  std::size_t size_;
  std::size_t capacity_;
};

#endif
