#include "evaluation.h"

namespace plimso {

void ClearLetterMarks(GameState &state) {
    state.LetterMarks.fill(0);
}

} // namespace plimso
