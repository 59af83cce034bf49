// A handle to one value in a data block.
#ifndef _MDataHandle
#define _MDataHandle

#include <maya/MTypes.h>

class OPENMAYA_EXPORT MDataHandle {
 public:
  MDataHandle();
  MDataHandle(const MDataHandle& other) {
    for (unsigned i = 0; i < sizeof(f_data); ++i) {
      f_data[i] = other.f_data[i];
    }
  }

 private:
  const char* className() const;
  MDataHandle(void*);
  union {
#if MAYA_API_VERSION >= 650 && defined(Bits64_)
    char f_data[32];
#else
    char f_data[16];
#endif
    int _force_alignment;
  };
};

#endif
