// A program, not a DLL, with the module's exports: the checker must still refuse it.
extern "C" __declspec(dllexport) int initializePlugin(void*) {
  return 0;
}
extern "C" __declspec(dllexport) int uninitializePlugin(void*) {
  return 0;
}
extern "C" {
__declspec(dllexport) extern const char MApiVersion[] = "700";
}
int main() {
  return 0;
}
