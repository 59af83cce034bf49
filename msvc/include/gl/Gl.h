// The spelling the host's headers use on Windows; the file system here is case sensitive.
#include <GL/gl.h>
