// Checking a guess against the secret word.
#pragma once

#include "gamestate.h"

namespace plimso {

// LetterMarks[1..7] := 0.
void ClearLetterMarks(GameState &state);

} // namespace plimso
