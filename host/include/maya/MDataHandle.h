// A handle to one value in a data block.
#ifndef _MDataHandle
#define _MDataHandle

#include <maya/MTypes.h>

class OPENMAYA_EXPORT MDataHandle {
 public:
  MDataHandle(const MDataHandle& other) {
    for (int i = 0; i < 16; ++i) {
      f_data[i] = other.f_data[i];
    }
  }

 private:
  MDataHandle();
  union {
    char f_data[16];
    int _force_alignment;
  };
};

#endif
