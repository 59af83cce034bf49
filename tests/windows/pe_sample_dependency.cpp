// A second DLL that a broken sample module imports, as a module importing another deliverable
// would.
extern "C" __declspec(dllexport) int peSampleDependency() {
  return 0;
}
