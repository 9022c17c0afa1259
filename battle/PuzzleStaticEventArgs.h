#pragma once

namespace Zentro::Glimmark {

// The board came to rest; IsAllStatic is true only when no destroy animation is pending either.
class PuzzleStaticEventArgs {
public:
    explicit PuzzleStaticEventArgs(bool isAllStatic) : isAllStatic_(isAllStatic) {}
    bool IsAllStatic() const { return isAllStatic_; }

private:
    bool isAllStatic_;
};

}  // namespace Zentro::Glimmark
