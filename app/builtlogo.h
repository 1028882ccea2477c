// The logo pictures, drawn when the program is built.
#pragma once

#include <QImage>

namespace plimso {

// logoPicture(frame) in 32-bit colour, pixel for pixel, for frame 0 to LogoFrameCount - 1
// (other values wrap round). The pixels are constant data of the program: the image and the pixmaps
// made from it share them, so showing a picture neither draws nor copies it.
QImage builtLogoPicture(int frame);

} // namespace plimso
