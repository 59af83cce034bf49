// A small DLL shaped like a host plug-in module, for checking the module checker itself. Built in
// Microsoft mode, it imports one name from each host library; each PE_SAMPLE_* definition builds
// one way in which a module can be wrong.
#include <windows.h>

#ifdef PE_SAMPLE_IMPORTS_DEPENDENCY
extern "C" __declspec(dllimport) int peSampleDependency();
#endif
#ifdef PE_SAMPLE_IMPORTS_WINPTHREAD
#include <pthread.h>
#endif

extern "C" __declspec(dllimport) void __stdcall glFlush();

// Double arithmetic, as a module has: x87 code in the good sample, SSE2 in the SSE2 sample.
volatile double peSampleScale = 1.5;

// Just enough of three host classes to import one member of each; the names are in the host's
// export lists. The sample is linked, never run.
#ifndef PE_SAMPLE_GNU
class __declspec(dllimport) MObject {
 public:
  bool isNull() const;

 private:
  void* ptr;
  unsigned short flags;
};
class __declspec(dllimport) MStatus {
 public:
  MStatus();

 private:
  unsigned char fStatusCode;
  unsigned char fInternalStatusCode;
  bool fStatus;
};
class __declspec(dllimport) M3dView {
 public:
  MStatus beginGL();
};
#ifdef PE_SAMPLE_IMPORTS_ANIM
class __declspec(dllimport) MAnimControl {
 public:
  static bool isPlaying();
};
#endif
#ifdef PE_SAMPLE_STRAY_IMPORT
// copyInternalData returning MStatus, as a wrong header would declare it: the host has none.
class __declspec(dllimport) MPxNode {
 public:
  virtual MStatus copyInternalData(MPxNode*);
};
#endif
#endif

#ifdef PE_SAMPLE_DECORATED
#define PE_SAMPLE_CALL __stdcall
#else
#define PE_SAMPLE_CALL
#endif

extern "C" __declspec(dllexport) int PE_SAMPLE_CALL initializePlugin(void* plugin) {
  glFlush();
  int status = plugin != 0;
#ifndef PE_SAMPLE_GNU
  MStatus made;
  status += static_cast<MObject*>(plugin)->isNull();
  static_cast<M3dView*>(plugin)->beginGL();
#endif
  status += peSampleScale * 3.0 > 4.0;
#ifdef PE_SAMPLE_STRAY_IMPORT
  static_cast<MPxNode*>(plugin)->MPxNode::copyInternalData(0);
#endif
#ifdef PE_SAMPLE_IMPORTS_ANIM
  status += MAnimControl::isPlaying();
#endif
#ifdef PE_SAMPLE_MMX
  // One MMX instruction, which a Pentium Pro lacks: as the compiler never emits it here, by hand.
  __asm__ __volatile__("pxor %%mm0, %%mm0\n\temms" : : : "memory");
#endif
#ifdef PE_SAMPLE_IMPORTS_DEPENDENCY
  status += peSampleDependency();
#endif
#ifdef PE_SAMPLE_IMPORTS_WINPTHREAD
  status += static_cast<int>(pthread_self() != 0);
#endif
  return status;
}

extern "C" __declspec(dllexport) int PE_SAMPLE_CALL uninitializePlugin(void* plugin) {
  return plugin != 0;
}

extern "C" {
__declspec(dllexport) extern const char MApiVersion[] = "700";
}

#ifdef PE_SAMPLE_EXTRA_EXPORT
extern "C" __declspec(dllexport) int peSampleExtra() {
  return 1;
}
#endif

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
  return TRUE;
}
