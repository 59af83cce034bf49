// A small DLL shaped like a host plug-in module, for checking the module checker itself. Each
// PE_SAMPLE_* definition builds one way in which a module can be wrong.
#include <windows.h>

#ifdef PE_SAMPLE_IMPORTS_DEPENDENCY
extern "C" __declspec(dllimport) int peSampleDependency();
#endif
#ifdef PE_SAMPLE_IMPORTS_WINPTHREAD
#include <pthread.h>
#endif

extern "C" __declspec(dllimport) void __stdcall glFlush();

#ifdef PE_SAMPLE_DECORATED
#define PE_SAMPLE_CALL __stdcall
#else
#define PE_SAMPLE_CALL
#endif

extern "C" __declspec(dllexport) int PE_SAMPLE_CALL initializePlugin(void* plugin) {
  glFlush();
  int status = plugin != 0;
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
