// Choosing the secret word of a turn and splitting it into letters.
#pragma once

#include "../gamestate.h"
#include "../random.h"

#include <QString>

namespace plimso {

// A word drawn uniformly from the list for the length; advances the generator by one draw.
QString PickSecretWord(Random &random, int wordLength);

// SecretLetters[i] := letter i of SecretWord for the first count letters, empty beyond.
void SplitSecretWord(GameState &state, int count);

} // namespace plimso
