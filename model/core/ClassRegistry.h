#pragma once
// Makes record classes by name from an explicit catalogue: each library lists its classes in one
// function that fills a registry, since a static library drops units that only register themselves.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/core/Reflection.h"

namespace Zentro::Glimmark::Model {

class ClassRegistry {
public:
    // Adds a class under its own name, or under `name` (a table name, for instance).
    void Add(const ClassInfo& cls) { Add(cls.name(), cls); }
    void Add(std::string_view name, const ClassInfo& cls) { classes_.insert_or_assign(std::string(name), &cls); }
    template <class... Records>
    void AddAll() {
        (Add(Records::StaticClass()), ...);
    }

    // Null for an unknown name.
    const ClassInfo* Find(std::string_view name) const {
        auto it = classes_.find(std::string(name));
        return it == classes_.end() ? nullptr : it->second;
    }
    // A new empty record of the named class; null for an unknown name or a class that cannot be made.
    ObjectPtr Create(std::string_view name) const {
        const ClassInfo* cls = Find(name);
        return cls ? cls->Create() : nullptr;
    }
    size_t Count() const { return classes_.size(); }
    // Visits every entry (a class added under two names is visited twice); the order is unspecified.
    void ForEach(const std::function<void(const ClassInfo&)>& visit) const {
        for (const auto& [name, cls] : classes_) visit(*cls);
    }

private:
    std::unordered_map<std::string, const ClassInfo*> classes_;
};

}  // namespace Zentro::Glimmark::Model

// A folder's record list: LIST(X) names each record class once, as X(Name). Compiles each class's
// descriptor here and defines `const ClassRegistry& Catalogue()`, which makes each by its class name.
#define GLIM_REC_REGISTER_(Cls) r.Add(Cls::StaticClass());
#define GLIM_DEFINE_RECORD_LIST(Catalogue, LIST)                              \
    LIST(GLIM_DEFINE_RECORD)                                                  \
    const ::Zentro::Glimmark::Model::ClassRegistry& Catalogue() {             \
        static const ::Zentro::Glimmark::Model::ClassRegistry registry = [] { \
            ::Zentro::Glimmark::Model::ClassRegistry r;                       \
            LIST(GLIM_REC_REGISTER_)                                          \
            return r;                                                         \
        }();                                                                  \
        return registry;                                                      \
    }
