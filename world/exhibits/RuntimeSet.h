#pragma once
// A shared asset holding a list of scene things that behaviours add and remove as they come and
// go; whoever names the asset reads the same list. Things are held weakly: one that is destroyed
// reads as empty in `Items`.
#include <algorithm>
#include <string>
#include <vector>

#include "host/assets/Asset.h"
#include "host/core/Ref.h"

template <class T>
class RuntimeSet : public host::Asset {
public:
    std::vector<host::Ref<T>> Items;

    // Appends the thing unless it is in the list already.
    void Add(T& thing) {
        if (!Contains(thing)) Items.emplace_back(&thing);
    }
    void Remove(T& thing) {
        std::erase_if(Items, [&](const host::Ref<T>& item) { return item == &thing; });
    }
    void Clear() { Items.clear(); }
    bool Contains(T& thing) const {
        return std::any_of(Items.begin(), Items.end(),
                           [&](const host::Ref<T>& item) { return item == &thing; });
    }

protected:
    RuntimeSet(std::string type, std::string name) : Asset(std::move(type), std::move(name)) {}
};
