// Narrowing every label of a window whose text is wider or taller than its place.
#pragma once

class QWidget;

namespace plimso {

// Fits the text of every one-line plain label in the window (the window itself included) to
// its place: a text wider than the label is drawn with its letters closer together, a face
// taller than the label is made smaller, each from the font the label was given first, so
// that a label filled again fits afresh. Called once a window's texts are set: the windows
// were laid out for MS Sans Serif, and a stand-in face may draw any of them wider. A text that
// would need more than a quarter of its width taken away (a long name a player typed) is left
// as it is rather than squeezed past reading.
void fitLabelsToTheirPlaces(QWidget *window);

} // namespace plimso
