// The base of the host's function sets: a function set works on one object at a time.
#ifndef _MFnBase
#define _MFnBase

#include <maya/MFn.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

// The members every function set declares first.
#define declareMinimalMFn(MFnClass)           \
 public:                                      \
  virtual MFn::Type type() const;             \
  virtual ~MFnClass();                        \
                                              \
 protected:                                   \
  virtual const char* className() const;      \
                                              \
 private:                                     \
  MFnClass& operator=(const MFnClass&) const; \
  MFnClass& operator=(const MFnClass&);       \
  MFnClass* operator&() const;                \
  MFnClass* operator&();                      \
                                              \
 public:

// For sets that need no constructors beyond these three. The default one is inline, so it is
// compiled into the calling module and needs an accessible default constructor in the base class.
// The expansion ends in a public section, so what follows it in a class is public.
#define declareMFn(MFnClass, MFnParentClass)      \
  declareMinimalMFn(MFnClass) MFnClass() {}       \
  MFnClass(MObject& object, MStatus* ret = NULL); \
  MFnClass(const MObject& object, MStatus* ret = NULL);

// Leaves the default constructor for the class to declare itself, as MFnData does.
#define declareMFnNoConstructor(MFnClass, MFnParentClass)                     \
  declareMinimalMFn(MFnClass) MFnClass(MObject& object, MStatus* ret = NULL); \
  MFnClass(const MObject& object, MStatus* ret = NULL);

#if MAYA_API_VERSION >= 600
// Makes the copy constructor private as well, then returns to public so the members that follow
// stay reachable.
#define declareMinimalMFnDisallowCopyConstructor(MFnClass) \
  declareMinimalMFn(MFnClass)                              \
                                                           \
      private : MFnClass(const MFnClass&);                 \
                                                           \
 public:
#endif

class MPtrBase;

class OPENMAYA_EXPORT MFnBase {
 public:
  virtual ~MFnBase();
  virtual MFn::Type type() const;
  bool hasObj(MFn::Type) const;
  bool hasObj(const MObject&) const;
  MObject object(MStatus* ReturnStatus = NULL) const;
  // Both overloads are virtual, so attaching through an MFnBase reference still runs the derived
  // set's version.
  virtual MStatus setObject(MObject& object);
  virtual MStatus setObject(const MObject& object);

 protected:
  MFnBase();
  virtual const char* className() const;
  void setPtr(MPtrBase*);
  void setPtr(const MPtrBase*);
  void setPtrNull();
  // Overridden by MFnAttribute and MFnNumericAttribute. While a base constructor runs, a virtual
  // call does not reach the derived override.
  virtual bool objectChanged(MFn::Type, MStatus*);

  MPtrBase* f_ptr;
  const MPtrBase* f_constptr;
  bool fIsReferenceCounted;

 private:
  friend class MHostInternal;
  MFnBase& operator=(const MFnBase&);
#if !defined(_WIN32)
  MFnBase& operator=(const MFnBase&) const;
#endif
  // Private, so outside code cannot write &fn to take a function set's address.
  MFnBase* operator&() const;
  MFnBase* operator&();
};

#endif
