#pragma once

namespace UI {

// Told by a popup once it has done what it was opened for (the mail's collect-reward popup).
class ICanBeNotified {
public:
    virtual ~ICanBeNotified() = default;
    virtual void OnNotified() = 0;
};

}  // namespace UI
