// A node type's id.
#ifndef VISTREL_MAYA_MTYPEID_H
#define VISTREL_MAYA_MTYPEID_H

#include <maya/MTypes.h>

class FND_EXPORT MTypeId {
 public:
  MTypeId();
  MTypeId(unsigned int id);

  unsigned int id() const;

  bool operator==(const MTypeId& other) const;
  bool operator!=(const MTypeId& other) const;

 private:
  unsigned int fId;
};

#endif
