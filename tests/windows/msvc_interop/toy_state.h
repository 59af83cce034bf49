// The toy host state: a mingw-built DLL with a C interface, as the stand-in host's state is.
#ifndef VISTREL_TOY_STATE_H
#define VISTREL_TOY_STATE_H

#ifdef TOY_STATE_BUILDING
#define TOY_STATE_API __declspec(dllexport)
#else
#define TOY_STATE_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif
// Adds to the running total and returns the new total.
TOY_STATE_API int toy_state_add(int amount);
TOY_STATE_API int toy_state_total(void);
// Appends an event to the record, space-separated; the record, as it stands.
TOY_STATE_API void toy_state_record(const char* event);
TOY_STATE_API const char* toy_state_events(void);
#ifdef __cplusplus
}
#endif

#endif
