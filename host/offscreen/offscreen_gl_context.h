// A real OpenGL compatibility context with no display: EGL on Mesa's surfaceless platform, drawing
// into a pbuffer. It stands in for the host viewport's context where pixels and GL state matter.
#ifndef VISTREL_OFFSCREEN_GL_CONTEXT_H
#define VISTREL_OFFSCREEN_GL_CONTEXT_H

#include <string>
#include <vector>

class OffscreenGLContext {
 public:
  // Throws std::runtime_error naming the EGL step that failed.
  OffscreenGLContext(int width, int height);
  ~OffscreenGLContext();
  OffscreenGLContext(const OffscreenGLContext&) = delete;
  OffscreenGLContext& operator=(const OffscreenGLContext&) = delete;

  void makeCurrent();
  void release();
  bool isCurrent() const;

  int width() const { return width_; }
  int height() const { return height_; }

  // The colour buffer as RGBA bytes, rows top to bottom.
  std::vector<unsigned char> readPixels() const;

  // "vendor / renderer / version" of the current context.
  static std::string describeCurrent();

 private:
  int width_;
  int height_;
  void* display_;
  void* context_;
  void* surface_;
};

#endif
