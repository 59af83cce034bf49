// A stand-in for the system GL library that records every call it receives, in order, with its
// arguments. Tests link it in place of the system GL; the code under test is unchanged.
//
// Arguments are kept as doubles: floats, enums and bit masks all convert exactly, so a vertex
// reads back as the exact float that glVertex3f received. A stand-in host's text (drawText) is
// recorded in the same sequence with the colour current in GL at that moment, which the recorder
// follows through glColor and the GL_CURRENT_BIT of glPushAttrib and glPopAttrib (white at
// first and after a reset, as in a new context).
#ifndef VISTREL_RECORDING_GL_H
#define VISTREL_RECORDING_GL_H

#include <cstddef>

#if defined(_WIN32) && defined(RECORDING_GL_BUILD)
#define RECORDING_GL_API __declspec(dllexport)
#elif defined(_WIN32)
#define RECORDING_GL_API __declspec(dllimport)
#else
#define RECORDING_GL_API __attribute__((visibility("default")))
#endif

struct RecordedGLCall {
  const char* name;  // the entry point, e.g. "glVertex3f", or a marker's text
  int argCount;
  double args[4];
  const char* text;  // "drawText": its text (args are x, y, z, the text position); else null
  float color[4];    // "drawText": the current colour
};

extern "C" {
RECORDING_GL_API std::size_t recordedGLCallCount();
RECORDING_GL_API const RecordedGLCall* recordedGLCalls();
RECORDING_GL_API void resetRecordedGL();
// Lets a stand-in host put its own events (such as "beginGL") into the same sequence.
RECORDING_GL_API void recordGLMarker(const char* text);
// A text drawn at a world point, as M3dView::drawText draws it: recorded as "drawText".
RECORDING_GL_API void recordGLText(const char* text, double x, double y, double z, int position);
}

#endif
