// The first logo picture, drawn when the program is built.
#pragma once

#include <QImage>

namespace plimso {

// logoPicture(0) in 32-bit colour, pixel for pixel. The pixels are constant data of the
// program: the image shares them and copies them only if written to.
QImage firstLogoPicture();

} // namespace plimso
