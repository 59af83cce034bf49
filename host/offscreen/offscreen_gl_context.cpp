#include "offscreen_gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const char* step) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
  throw std::runtime_error(std::string("offscreen GL context: ") + step + " failed (EGL error " +
                           code + ")");
}

EGLDisplay surfacelessDisplay() {
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay == nullptr) {
    return EGL_NO_DISPLAY;
  }
  return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

OffscreenGLContext::OffscreenGLContext(int width, int height)
    : width_(width), height_(height), display_(nullptr), context_(nullptr), surface_(nullptr) {
  EGLDisplay display = surfacelessDisplay();
  if (display == EGL_NO_DISPLAY) {
    fail("eglGetPlatformDisplayEXT(surfaceless)");
  }
  if (eglInitialize(display, nullptr, nullptr) != EGL_TRUE) {
    fail("eglInitialize");
  }
  display_ = display;
  if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
    fail("eglBindAPI(EGL_OPENGL_API)");
  }
  const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                  EGL_PBUFFER_BIT,
                                  EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_BIT,
                                  EGL_RED_SIZE,
                                  8,
                                  EGL_GREEN_SIZE,
                                  8,
                                  EGL_BLUE_SIZE,
                                  8,
                                  EGL_ALPHA_SIZE,
                                  8,
                                  EGL_DEPTH_SIZE,
                                  24,
                                  EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configCount = 0;
  if (eglChooseConfig(display, configAttribs, &config, 1, &configCount) != EGL_TRUE ||
      configCount < 1) {
    fail("eglChooseConfig(pbuffer, OpenGL, RGBA8, depth 24)");
  }
  const EGLint contextAttribs[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                   EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
  context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
  if (context_ == EGL_NO_CONTEXT) {
    fail("eglCreateContext(compatibility profile)");
  }
  const EGLint surfaceAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  surface_ = eglCreatePbufferSurface(display, config, surfaceAttribs);
  if (surface_ == EGL_NO_SURFACE) {
    fail("eglCreatePbufferSurface");
  }
}

OffscreenGLContext::~OffscreenGLContext() {
  if (display_ == nullptr) {
    return;
  }
  if (isCurrent()) {
    release();
  }
  if (surface_ != nullptr) {
    eglDestroySurface(display_, surface_);
  }
  if (context_ != nullptr) {
    eglDestroyContext(display_, context_);
  }
  // The display is shared by every context of the process and stays initialized.
}

void OffscreenGLContext::makeCurrent() {
  if (eglMakeCurrent(display_, surface_, surface_, context_) != EGL_TRUE) {
    fail("eglMakeCurrent");
  }
}

void OffscreenGLContext::release() {
  if (eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT) != EGL_TRUE) {
    fail("eglMakeCurrent(none)");
  }
}

bool OffscreenGLContext::isCurrent() const {
  return eglGetCurrentContext() == context_;
}

std::vector<unsigned char> OffscreenGLContext::readPixels() const {
  std::vector<unsigned char> bottomUp(static_cast<size_t>(width_) * height_ * 4);
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<unsigned char> topDown(bottomUp.size());
  const size_t row = static_cast<size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y) {
    std::memcpy(&topDown[y * row], &bottomUp[(height_ - 1 - y) * row], row);
  }
  return topDown;
}

std::string OffscreenGLContext::describeCurrent() {
  auto text = [](GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return text(GL_VENDOR) + " / " + text(GL_RENDERER) + " / " + text(GL_VERSION);
}
