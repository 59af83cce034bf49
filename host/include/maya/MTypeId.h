// A node type's id: a 32-bit number, or a prefix and an id.
#ifndef _MTypeId
#define _MTypeId

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MTypeId {
 public:
  MTypeId();
  ~MTypeId();
  MTypeId(unsigned id);
  MTypeId(unsigned prefix, unsigned id);
  MTypeId(const MTypeId& src);
  MTypeId& operator=(const MTypeId& rhs);
  bool operator==(const MTypeId& rhs) const;
  bool operator!=(const MTypeId& rhs) const;
  unsigned id(MStatus* ReturnStatus = NULL) const;

 private:
  static const char* className();
  union {
    unsigned fId;
    unsigned char fTag[4];
  };
};

#endif
