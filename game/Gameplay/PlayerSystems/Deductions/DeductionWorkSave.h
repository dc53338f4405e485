#pragma once
#include <string>
#include <vector>

namespace game {

/// The saved work on one deduction sheet: the word placed in each blank and whether it is solved.
/// An empty word list stands for a missing one (a save writes it as none).
class DeductionWorkSave {
public:
    DeductionWorkSave() = default;
    /// `count` empty blanks, not completed.
    explicit DeductionWorkSave(int count);

    /// A deep copy.
    DeductionWorkSave Copy() const;

    std::vector<std::string> currentWords;  // asset name of the placed word per word index; "" empty
    bool Completed = false;
};

}  // namespace game
