#include <maya/MTypeId.h>

MTypeId::MTypeId() : fId(0) {}
MTypeId::MTypeId(unsigned int id) : fId(id) {}
unsigned int MTypeId::id() const {
  return fId;
}
bool MTypeId::operator==(const MTypeId& other) const {
  return fId == other.fId;
}
bool MTypeId::operator!=(const MTypeId& other) const {
  return fId != other.fId;
}
