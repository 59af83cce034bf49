// An array of plugs.
#ifndef _MPlugArray
#define _MPlugArray

#include <maya/MTypes.h>

class OPENMAYA_EXPORT MPlugArray {
 public:
  MPlugArray();
  ~MPlugArray();

 private:
  void* arr;
  bool own;
};

#endif
