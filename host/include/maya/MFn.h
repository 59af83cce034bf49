// The kinds of objects the host's function sets work on. The stand-in names only the kinds its
// own function sets report; the numbering is its own.
#ifndef _MFn
#define _MFn

#include <maya/MTypes.h>

class FND_EXPORT MFn {
 public:
  enum Type {
    kInvalid = 0,
    kBase,
    kNamedObject,
    kDependencyNode,
    kAttribute,
    kNumericAttribute,
    kTypedAttribute,
    kData,
    kNumericData,
    kMatrixData,
    kPluginLocatorNode,
    kLast
  };
};

#endif
