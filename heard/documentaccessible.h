// The help's text browser as a screen reader reads it.
#pragma once

class QTextBrowser;

namespace plimso {

// A text browser that reads as its reader sees it (documentreading.h says how its text is
// read), whose links are links: a reader is told of a link that Tab moves to, and can follow
// it.
void presentAsReadableDocument(QTextBrowser *browser);

} // namespace plimso
