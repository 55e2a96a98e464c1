// What all bindings can do.
#pragma once

class IDataBindingComponent {
public:
    virtual bool IsBound() const = 0;
    virtual void Bind() = 0;
    virtual void Unbind() = 0;

protected:
    ~IDataBindingComponent() = default;
};
