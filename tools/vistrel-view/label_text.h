// What the preview's view does for M3dView::drawText: the text in a 5 x 7 pixel font of digits,
// letters and '_' (any other character as a box), at the world point as M3dView::TextPosition
// says (0 starting there, 1 centred on it, 2 ending there), in the current colour, into the
// current context. A point outside the view draws nothing, as in OpenGL.
#ifndef VISTREL_LABEL_TEXT_H
#define VISTREL_LABEL_TEXT_H

#include <string>

void drawLabelText(const std::string& text, const double point[3], int position);

#endif
