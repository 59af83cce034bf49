#include <maya/MStringArray.h>

#include <new>

#include "sdk_internal.h"

// arr is the array's storage, made when the first element comes (null: no elements); own says
// the array frees it. Elements past the length are kept empty, so they hold no text.
namespace {

struct Storage {
  MString* items;
  unsigned length;
  unsigned capacity;
};

Storage* storageOf(void* arr) {
  return static_cast<Storage*>(arr);
}

unsigned lengthOf(void* arr) {
  return arr != NULL ? storageOf(arr)->length : 0;
}

// Room for at least `needed` elements; false, with nothing changed, when there is no storage.
bool reserve(void*& arr, unsigned needed) {
  Storage* storage = storageOf(arr);
  if (storage != NULL && storage->capacity >= needed) {
    return true;
  }
  if (storage == NULL) {
    storage = new (std::nothrow) Storage;
    if (storage == NULL) {
      return false;
    }
    storage->items = NULL;
    storage->length = 0;
    storage->capacity = 0;
    arr = storage;
  }
  unsigned capacity = storage->capacity * 2 > needed ? storage->capacity * 2 : needed;
  if (capacity < 8) {
    capacity = 8;
  }
  MString* items = new (std::nothrow) MString[capacity];
  if (items == NULL) {
    return false;
  }
  for (unsigned i = 0; i < storage->length; ++i) {
    items[i] = storage->items[i];
  }
  delete[] storage->items;
  storage->items = items;
  storage->capacity = capacity;
  return true;
}

void release(void* arr) {
  if (arr != NULL) {
    delete[] storageOf(arr)->items;
    delete storageOf(arr);
  }
}

// A new array's elements from the caller's (MStrings or texts); none without storage.
template <typename Text>
void fill(void*& arr, const Text* strings, unsigned count) {
  if (strings != NULL && reserve(arr, count)) {
    for (unsigned i = 0; i < count; ++i) {
      storageOf(arr)->items[i] = strings[i];
    }
    storageOf(arr)->length = count;
  }
}

MStatus succeeded(bool done) {
  return MHostInternal::status(done ? MStatus::kSuccess : MStatus::kInsufficientMemory);
}

}  // namespace

MStringArray::MStringArray() : arr(NULL), own(true) {}

MStringArray::MStringArray(const MStringArray& other) : arr(NULL), own(true) {
  *this = other;
}

MStringArray::MStringArray(const MString strings[], unsigned count) : arr(NULL), own(true) {
  fill(arr, strings, count);
}

MStringArray::MStringArray(const char* strings[], unsigned count) : arr(NULL), own(true) {
  fill(arr, strings, count);
}

MStringArray::MStringArray(unsigned initialSize, const MString& initialValue)
    : arr(NULL), own(true) {
  if (reserve(arr, initialSize)) {
    for (unsigned i = 0; i < initialSize; ++i) {
      storageOf(arr)->items[i] = initialValue;
    }
    storageOf(arr)->length = initialSize;
  }
}

MStringArray::~MStringArray() {
  if (own) {
    release(arr);
  }
}

// As the host documents, no index is checked: one past the end is the caller's fault.
MString MStringArray::operator[](unsigned index) const {
  return storageOf(arr)->items[index];
}

MString& MStringArray::operator[](unsigned index) {
  return storageOf(arr)->items[index];
}

// The other array may be this one; on failure this one is left as it was.
MStringArray& MStringArray::operator=(const MStringArray& other) {
  if (&other == this) {
    return *this;
  }
  const unsigned count = lengthOf(other.arr);
  if (count > lengthOf(arr) && !reserve(arr, count)) {
    return *this;
  }
  setLength(count);
  for (unsigned i = 0; i < count; ++i) {
    storageOf(arr)->items[i] = storageOf(other.arr)->items[i];
  }
  return *this;
}

MStatus MStringArray::set(const MString& element, unsigned index) {
  if (index >= lengthOf(arr)) {
    return MHostInternal::status(MStatus::kFailure);
  }
  storageOf(arr)->items[index] = element;
  return MHostInternal::status(MStatus::kSuccess);
}

MStatus MStringArray::set(char* element, unsigned index) {
  return set(MString(element), index);
}

// New elements are empty; elements cut off lose their text.
MStatus MStringArray::setLength(unsigned length) {
  if (length > lengthOf(arr) && !reserve(arr, length)) {
    return succeeded(false);
  }
  Storage* storage = storageOf(arr);
  if (storage == NULL) {
    return succeeded(true);
  }
  for (unsigned i = length; i < storage->length; ++i) {
    storage->items[i].clear();
  }
  storage->length = length;
  return succeeded(true);
}

unsigned MStringArray::length() const {
  return lengthOf(arr);
}

// The elements after the index move down one.
MStatus MStringArray::remove(unsigned index) {
  const unsigned count = lengthOf(arr);
  if (index >= count) {
    return MHostInternal::status(MStatus::kFailure);
  }
  MString* items = storageOf(arr)->items;
  for (unsigned i = index; i + 1 < count; ++i) {
    items[i] = items[i + 1];
  }
  return setLength(count - 1);
}

// The index may be the length, which appends; the elements from it move up one.
MStatus MStringArray::insert(const MString& element, unsigned index) {
  const unsigned count = lengthOf(arr);
  if (index > count) {
    return MHostInternal::status(MStatus::kFailure);
  }
  // A copy first: the element may be one of this array's, which the growth moves.
  const MString copy(element);
  if (!reserve(arr, count + 1)) {
    return succeeded(false);
  }
  MString* items = storageOf(arr)->items;
  for (unsigned i = count; i > index; --i) {
    items[i] = items[i - 1];
  }
  items[index] = copy;
  storageOf(arr)->length = count + 1;
  return succeeded(true);
}

MStatus MStringArray::append(const MString& element) {
  return insert(element, lengthOf(arr));
}

MStatus MStringArray::clear() {
  return setLength(0);
}

MStatus MStringArray::get(MString array[]) const {
  if (array == NULL) {
    return MHostInternal::status(MStatus::kFailure);
  }
  for (unsigned i = 0; i < lengthOf(arr); ++i) {
    array[i] = storageOf(arr)->items[i];
  }
  return MHostInternal::status(MStatus::kSuccess);
}
