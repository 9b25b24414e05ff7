#pragma once

#include "platform/runtime/object.h"

namespace UI {

// A two-state switch whose state the model reads and sets without knowing the widget.
class ISwitch {
public:
    virtual ~ISwitch() = default;
    virtual bool Value() const = 0;
    virtual void SetValue(bool value) = 0;
};

// A scene reference to a switch widget of the interface. The scene builder sets it with the widget;
// the model reaches the state through Switch(), which needs only the widget's name.
template <class Widget>
class SwitchRef {
public:
    SwitchRef() = default;
    SwitchRef(Widget* widget) : _widget(widget), _switch(widget) {}

    Widget* Get() const { return _widget.Get(); }
    Widget* operator->() const { return Get(); }
    explicit operator bool() const { return static_cast<bool>(_widget); }
    // None once the widget is destroyed.
    ISwitch* Switch() const { return _widget ? _switch : nullptr; }

private:
    Platform::Ref<Widget> _widget;
    ISwitch* _switch = nullptr;
};

}  // namespace UI
