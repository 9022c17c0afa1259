#pragma once
// The change-event data shared by records and observable collections.
#include <string>
#include <string_view>

#include "model/core/Value.h"

namespace Zentro::Glimmark::Model {

// A record's bag value changed: name, old value, new value (each may be null).
class ModelPropertyChangedEventArgs {
public:
    ModelPropertyChangedEventArgs(std::string_view propertyName, Value oldValue, Value newValue)
        : propertyName_(propertyName), oldValue_(std::move(oldValue)), newValue_(std::move(newValue)) {}
    const std::string& PropertyName() const { return propertyName_; }
    const Value& OldValue() const { return oldValue_; }
    const Value& NewValue() const { return newValue_; }

private:
    std::string propertyName_;
    Value oldValue_;
    Value newValue_;
};

// A collection's "Count" or "Item[]" notice.
class PropertyChangedEventArgs {
public:
    explicit PropertyChangedEventArgs(std::string_view propertyName) : propertyName_(propertyName) {}
    const std::string& PropertyName() const { return propertyName_; }

private:
    std::string propertyName_;
};

}  // namespace Zentro::Glimmark::Model
