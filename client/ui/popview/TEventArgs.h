#pragma once
// Event arguments with one value; TEventArgs<bool> is the cancel flag of a pop view's close.
#include <utility>

template <class T>
class TEventArgs {
public:
    explicit TEventArgs(T data) : Data(std::move(data)) {}
    T Data;
};
