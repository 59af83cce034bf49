// The OpenGL 1.1 declarations our code uses, imported from opengl32.dll (__stdcall).
#ifndef VISTREL_MSVC_GL_H
#define VISTREL_MSVC_GL_H

#include <windows.h>

typedef unsigned int GLenum;
typedef unsigned char GLboolean;
typedef unsigned int GLbitfield;
typedef signed char GLbyte;
typedef short GLshort;
typedef int GLint;
typedef int GLsizei;
typedef unsigned char GLubyte;
typedef unsigned short GLushort;
typedef unsigned int GLuint;
typedef float GLfloat;
typedef float GLclampf;
typedef double GLdouble;
typedef double GLclampd;
typedef void GLvoid;

#define GL_FALSE 0
#define GL_TRUE 1
#define GL_LINES 0x0001
#define GL_QUADS 0x0007
#define GL_LEQUAL 0x0203
#define GL_SRC_ALPHA 0x0302
#define GL_ONE_MINUS_SRC_ALPHA 0x0303
#define GL_DEPTH_TEST 0x0B71
#define GL_BLEND 0x0BE2
#define GL_SMOOTH 0x1D01
#define GL_CURRENT_BIT 0x00000001
#define GL_LINE_BIT 0x00000004
#define GL_POLYGON_BIT 0x00000008
#define GL_LIGHTING_BIT 0x00000040
#define GL_DEPTH_BUFFER_BIT 0x00000100
#define GL_ENABLE_BIT 0x00002000
#define GL_COLOR_BUFFER_BIT 0x00004000
#define GL_ALL_ATTRIB_BITS 0x000FFFFF

#ifdef __cplusplus
extern "C" {
#endif

WINGDIAPI void APIENTRY glBegin(GLenum mode);
WINGDIAPI void APIENTRY glEnd(void);
WINGDIAPI void APIENTRY glVertex3f(GLfloat x, GLfloat y, GLfloat z);
WINGDIAPI void APIENTRY glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
WINGDIAPI void APIENTRY glEnable(GLenum cap);
WINGDIAPI void APIENTRY glDisable(GLenum cap);
WINGDIAPI void APIENTRY glBlendFunc(GLenum sfactor, GLenum dfactor);
WINGDIAPI void APIENTRY glDepthFunc(GLenum func);
WINGDIAPI void APIENTRY glDepthMask(GLboolean flag);
WINGDIAPI void APIENTRY glShadeModel(GLenum mode);
WINGDIAPI void APIENTRY glPushAttrib(GLbitfield mask);
WINGDIAPI void APIENTRY glPopAttrib(void);
WINGDIAPI void APIENTRY glLineWidth(GLfloat width);
WINGDIAPI void APIENTRY glFlush(void);

#ifdef __cplusplus
}
#endif

#endif
