#pragma once

#include <QProperty>

/// A field that announces its changes to Qt's property bindings and still lets its record be
/// copied like a value. A copy takes the value, but neither the binding nor the observers.
template<typename T>
class Observable : public QProperty<T>
{
public:
    Observable() = default;

    template<std::convertible_to<T> Value>
    Observable(const Value &value)
        : QProperty<T>(T(value))
    {
    }

    Observable(const Observable &other)
        : QProperty<T>(other.value())
    {
    }

    Observable &operator=(const Observable &other)
    {
        this->setValue(other.value());
        return *this;
    }
};
