#pragma once

// An on/off state that clicks toggle; off at first.
class OpClicked {
public:
    virtual ~OpClicked() = default;
    // Inverts the state and returns the new one.
    virtual bool toggle() {
        state_ = !state_;
        return state_;
    }
    bool state() const { return state_; }

private:
    bool state_ = false;
};
