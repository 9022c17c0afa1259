#pragma once
// A loaded scene: a name and its top-level nodes in order.
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class Node;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    size_t RootCount() const { return roots_.size(); }
    Node& Root(size_t i) const { return *roots_.at(i); }

private:
    friend class Engine;
    friend class Node;

    std::string name_;
    std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace Platform
