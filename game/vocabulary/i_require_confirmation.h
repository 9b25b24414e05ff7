#pragma once

namespace UI {

// A screen or object that asks the player a question and is called back once it is answered.
class IRequireConfirmation {
public:
    virtual ~IRequireConfirmation() = default;
    virtual void OnConfirmation() = 0;
    virtual void OnCancellation() = 0;
};

}  // namespace UI
