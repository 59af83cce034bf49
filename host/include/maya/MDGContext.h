// The context in which a plug is evaluated; fsNormal is the current time.
#ifndef VISTREL_MAYA_MDGCONTEXT_H
#define VISTREL_MAYA_MDGCONTEXT_H

#include <maya/MTypes.h>

class OPENMAYA_EXPORT MDGContext {
 public:
  MDGContext();
  bool isNormal() const;

  static MDGContext fsNormal;

 private:
  bool fNormal;
};

#endif
