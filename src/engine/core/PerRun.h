#pragma once

/// Counts the engines that this process has started.
int CurrentRun();

/// A static value that starts afresh with every engine, as it would with every launch of the game.
template <class T>
class PerRun {
public:
    T& operator*() {
        if (run != CurrentRun()) value = T{};
        run = CurrentRun();
        return value;
    }
    T* operator->() { return &**this; }

private:
    T value{};
    int run = 0;
};
