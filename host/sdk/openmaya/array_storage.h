// The storage behind the SDK's arrays (MStringArray, MIntArray, MFloatArray, MPointArray,
// MFloatPointArray), which hold it as a void*: the
// elements in a buffer of the SDK's own, made when the first element comes (null: no elements)
// and doubled as it fills. Elements past the length are kept blank (an empty text, which holds no
// storage; a 0), so an array grown by setLength shows blanks where the host leaves the values
// undefined. Each edit either succeeds or, when there is no storage for it, leaves the array as it
// was and answers false.
#ifndef VISTREL_SDK_ARRAY_STORAGE_H
#define VISTREL_SDK_ARRAY_STORAGE_H

#include <new>

#include "sdk_internal.h"

template <typename T>
class ArrayStorage {
 public:
  static unsigned length(const void* arr) { return arr != NULL ? of(arr)->count : 0; }
  static T* items(const void* arr) { return arr != NULL ? of(arr)->items : NULL; }

  static void release(void* arr) {
    if (arr != NULL) {
      delete[] of(arr)->items;
      delete of(arr);
    }
  }

  // Room for at least `needed` elements.
  static bool reserve(void*& arr, unsigned needed) {
    Storage* storage = of(arr);
    if (storage != NULL && storage->capacity >= needed) {
      return true;
    }
    if (storage == NULL) {
      storage = new (std::nothrow) Storage();
      if (storage == NULL) {
        return false;
      }
      arr = storage;
    }
    unsigned capacity = storage->capacity * 2 > needed ? storage->capacity * 2 : needed;
    if (capacity < 8) {
      capacity = 8;
    }
    T* grown = new (std::nothrow) T[capacity]();
    if (grown == NULL) {
      return false;
    }
    for (unsigned i = 0; i < storage->count; ++i) {
      grown[i] = storage->items[i];
    }
    delete[] storage->items;
    storage->items = grown;
    storage->capacity = capacity;
    return true;
  }

  // The first `count` elements become copies of `source`'s.
  template <typename Source>
  static bool fill(void*& arr, const Source* source, unsigned count) {
    if (count > length(arr) && !reserve(arr, count)) {
      return false;
    }
    setLength(arr, count);
    for (unsigned i = 0; i < count; ++i) {
      of(arr)->items[i] = source[i];
    }
    return true;
  }

  // New elements are blank; elements cut off are blanked.
  static bool setLength(void*& arr, unsigned length) {
    if (length > ArrayStorage::length(arr) && !reserve(arr, length)) {
      return false;
    }
    Storage* storage = of(arr);
    if (storage == NULL) {
      return true;
    }
    for (unsigned i = length; i < storage->count; ++i) {
      storage->items[i] = T();
    }
    storage->count = length;
    return true;
  }

  // At an index up to the length; the elements from it move up one. The element may be one of
  // this array's, which the growth moves, so it is copied first.
  static bool insert(void*& arr, const T& element, unsigned index) {
    const T copy(element);
    const unsigned count = length(arr);
    if (!reserve(arr, count + 1)) {
      return false;
    }
    T* at = of(arr)->items;
    for (unsigned i = count; i > index; --i) {
      at[i] = at[i - 1];
    }
    at[index] = copy;
    of(arr)->count = count + 1;
    return true;
  }

  // At an index below the length; the elements after it move down one.
  static void remove(void*& arr, unsigned index) {
    const unsigned count = length(arr);
    T* at = of(arr)->items;
    for (unsigned i = index; i + 1 < count; ++i) {
      at[i] = at[i + 1];
    }
    setLength(arr, count - 1);
  }

 private:
  struct Storage {
    Storage() : items(NULL), count(0), capacity(0) {}
    T* items;
    unsigned count;
    unsigned capacity;
  };
  static Storage* of(const void* arr) { return static_cast<Storage*>(const_cast<void*>(arr)); }
};

// What the SDK's arrays share: the members over `field`, an ArrayStorage<Element>, with
// elements passed as Param. A failed edit answers kFailure for an index outside the array and
// kInsufficientMemory for want of storage. As the host documents, operator[] checks no index.
inline MStatus vistrelArrayStatus(bool done) {
  return MHostInternal::status(done ? MStatus::kSuccess : MStatus::kInsufficientMemory);
}

// Everything but the const operator[] and get, which the point arrays give otherwise.
#define VISTREL_DEFINE_ARRAY_EDITS(Class, Element, Param, field)                              \
  Class::Class() : field(NULL), own(true) {}                                                  \
  Class::Class(const Class& other) : field(NULL), own(true) {                                 \
    ArrayStorage<Element>::fill(field, ArrayStorage<Element>::items(other.field),             \
                                ArrayStorage<Element>::length(other.field));                  \
  }                                                                                           \
  Class::Class(unsigned initialSize, Param initialValue) : field(NULL), own(true) {           \
    if (ArrayStorage<Element>::setLength(field, initialSize)) {                               \
      for (unsigned i = 0; i < initialSize; ++i) {                                            \
        ArrayStorage<Element>::items(field)[i] = initialValue;                                \
      }                                                                                       \
    }                                                                                         \
  }                                                                                           \
  Class::~Class() {                                                                           \
    if (own) {                                                                                \
      ArrayStorage<Element>::release(field);                                                  \
    }                                                                                         \
  }                                                                                           \
  Element& Class::operator[](unsigned index) {                                                \
    return ArrayStorage<Element>::items(field)[index];                                        \
  }                                                                                           \
  /* On failure the array is left as it was. */                                               \
  Class& Class::operator=(const Class& other) {                                               \
    if (&other != this) {                                                                     \
      ArrayStorage<Element>::fill(field, ArrayStorage<Element>::items(other.field),           \
                                  ArrayStorage<Element>::length(other.field));                \
    }                                                                                         \
    return *this;                                                                             \
  }                                                                                           \
  MStatus Class::set(Param element, unsigned index) {                                         \
    if (index >= ArrayStorage<Element>::length(field)) {                                      \
      return MHostInternal::status(MStatus::kFailure);                                        \
    }                                                                                         \
    ArrayStorage<Element>::items(field)[index] = element;                                     \
    return vistrelArrayStatus(true);                                                          \
  }                                                                                           \
  MStatus Class::setLength(unsigned length) {                                                 \
    return vistrelArrayStatus(ArrayStorage<Element>::setLength(field, length));               \
  }                                                                                           \
  unsigned Class::length() const {                                                            \
    return ArrayStorage<Element>::length(field);                                              \
  }                                                                                           \
  MStatus Class::remove(unsigned index) {                                                     \
    if (index >= ArrayStorage<Element>::length(field)) {                                      \
      return MHostInternal::status(MStatus::kFailure);                                        \
    }                                                                                         \
    ArrayStorage<Element>::remove(field, index);                                              \
    return vistrelArrayStatus(true);                                                          \
  }                                                                                           \
  /* The index may be the length, which appends. */                                           \
  MStatus Class::insert(Param element, unsigned index) {                                      \
    if (index > ArrayStorage<Element>::length(field)) {                                       \
      return MHostInternal::status(MStatus::kFailure);                                        \
    }                                                                                         \
    return vistrelArrayStatus(ArrayStorage<Element>::insert(field, element, index));          \
  }                                                                                           \
  MStatus Class::append(Param element) {                                                      \
    return vistrelArrayStatus(                                                                \
        ArrayStorage<Element>::insert(field, element, ArrayStorage<Element>::length(field))); \
  }                                                                                           \
  MStatus Class::clear() {                                                                    \
    return vistrelArrayStatus(ArrayStorage<Element>::setLength(field, 0));                    \
  }

#define VISTREL_DEFINE_ARRAY(Class, Element, Param, field)                \
  VISTREL_DEFINE_ARRAY_EDITS(Class, Element, Param, field)                \
  Element Class::operator[](unsigned index) const {                       \
    return ArrayStorage<Element>::items(field)[index];                    \
  }                                                                       \
  MStatus Class::get(Element array[]) const {                             \
    if (array == NULL) {                                                  \
      return MHostInternal::status(MStatus::kFailure);                    \
    }                                                                     \
    for (unsigned i = 0; i < ArrayStorage<Element>::length(field); ++i) { \
      array[i] = ArrayStorage<Element>::items(field)[i];                  \
    }                                                                     \
    return vistrelArrayStatus(true);                                      \
  }

#endif
