#pragma once
// Typed lists from untyped ones: the card pickers hand over lists of records of a base type,
// and the battle side needs them as its card type.
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/core/Errors.h"

class ArrayExtenstions {
public:
    // Element i is func(list[i]), in order.
    template <class T, class List, class F>
    static std::vector<T> ToArray(const List& list, F&& func) {
        std::vector<T> out;
        out.reserve(list.size());
        for (const auto& e : list) out.push_back(func(e));
        return out;
    }
    template <class T, class List, class F>
    static std::vector<T> ToList(const List& list, F&& func) {
        return ToArray<T>(list, std::forward<F>(func));
    }
    // Each record as a T; a null stays null, a record of another type is an InvalidCastError.
    template <class T, class E>
    static std::vector<std::shared_ptr<T>> CastToList(const std::vector<std::shared_ptr<E>>& list) {
        return ToList<std::shared_ptr<T>>(list, [](const std::shared_ptr<E>& e) {
            if (!e) return std::shared_ptr<T>();
            auto t = std::dynamic_pointer_cast<T>(e);
            if (!t) ThrowMismatch(typeid(*e), typeid(T));
            return t;
        });
    }

private:
    [[noreturn]] static void ThrowMismatch(const std::type_info& from, const std::type_info& to);
};
