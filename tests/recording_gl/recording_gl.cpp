#include "recording_gl.h"

#include <deque>
#include <string>
#include <vector>

#ifdef _WIN32
// Our own prototypes: the system header declares these as imports from the real library.
typedef unsigned int GLenum;
typedef unsigned int GLbitfield;
typedef unsigned char GLboolean;
typedef float GLfloat;
#define GL_ENTRY extern "C" __declspec(dllexport) void __stdcall
#else
#include <GL/gl.h>
#define GL_ENTRY extern "C" __attribute__((visibility("default"))) void
#endif

namespace {

const unsigned kCurrentBit = 0x00000001u;  // GL_CURRENT_BIT

struct Colour {
  float rgba[4];
};

struct State {
  std::vector<RecordedGLCall> calls;
  std::deque<std::string> texts;  // stable storage for the drawText records' texts
  Colour colour = {{1, 1, 1, 1}};
  std::vector<std::pair<unsigned, Colour>> pushed;  // each glPushAttrib's mask and the colour then
};

State& state() {
  static State s;
  return s;
}

std::vector<RecordedGLCall>& log() {
  return state().calls;
}

void record(const char* name, int argCount, double a0 = 0, double a1 = 0, double a2 = 0,
            double a3 = 0) {
  RecordedGLCall call = {name, argCount, {a0, a1, a2, a3}, nullptr, {0, 0, 0, 0}};
  log().push_back(call);
}

void setColour(float r, float g, float b, float a) {
  state().colour = {{r, g, b, a}};
}

}  // namespace

std::size_t recordedGLCallCount() {
  return log().size();
}
const RecordedGLCall* recordedGLCalls() {
  return log().empty() ? nullptr : &log()[0];
}
// Cleared in place: the record keeps its capacity, so a test that resets it for every draw
// allocates nothing new.
void resetRecordedGL() {
  State& s = state();
  s.calls.clear();
  s.texts.clear();
  s.colour = Colour{{1, 1, 1, 1}};
  s.pushed.clear();
}
void recordGLMarker(const char* text) {
  record(text, 0);
}
void recordGLText(const char* text, double x, double y, double z, int position) {
  State& s = state();
  s.texts.emplace_back(text != nullptr ? text : "");
  RecordedGLCall call = {"drawText",
                         4,
                         {x, y, z, static_cast<double>(position)},
                         s.texts.back().c_str(),
                         {0, 0, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    call.color[i] = s.colour.rgba[i];
  }
  s.calls.push_back(call);
}

GL_ENTRY glBegin(GLenum mode) {
  record("glBegin", 1, mode);
}
GL_ENTRY glEnd() {
  record("glEnd", 0);
}
GL_ENTRY glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
  record("glVertex3f", 3, x, y, z);
}
GL_ENTRY glColor3f(GLfloat r, GLfloat g, GLfloat b) {
  record("glColor3f", 3, r, g, b);
  setColour(r, g, b, 1);
}
GL_ENTRY glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
  record("glColor4f", 4, r, g, b, a);
  setColour(r, g, b, a);
}
GL_ENTRY glPushAttrib(GLbitfield mask) {
  record("glPushAttrib", 1, mask);
  state().pushed.emplace_back(mask, state().colour);
}
GL_ENTRY glPopAttrib() {
  record("glPopAttrib", 0);
  State& s = state();
  if (!s.pushed.empty()) {
    if ((s.pushed.back().first & kCurrentBit) != 0) {
      s.colour = s.pushed.back().second;
    }
    s.pushed.pop_back();
  }
}
GL_ENTRY glEnable(GLenum cap) {
  record("glEnable", 1, cap);
}
GL_ENTRY glDisable(GLenum cap) {
  record("glDisable", 1, cap);
}
GL_ENTRY glDepthFunc(GLenum func) {
  record("glDepthFunc", 1, func);
}
GL_ENTRY glShadeModel(GLenum mode) {
  record("glShadeModel", 1, mode);
}
GL_ENTRY glBlendFunc(GLenum sfactor, GLenum dfactor) {
  record("glBlendFunc", 2, sfactor, dfactor);
}
GL_ENTRY glLineWidth(GLfloat width) {
  record("glLineWidth", 1, width);
}
GL_ENTRY glDepthMask(GLboolean flag) {
  record("glDepthMask", 1, flag);
}
