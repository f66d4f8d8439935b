#pragma once
// Keeps its object across scene switches. With `singleCopy`, only the first carrier is kept:
// a later carrier that finds the first one still there destroys its own object.
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"

namespace host {

class PersistentObject : public Behaviour {
public:
    bool singleCopy = false;

    // The first carrier kept under the single-copy rule; one slot for every carrier.
    static inline Ref<PersistentObject> instance;

    void OnCreated() override;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("singleCopy", &PersistentObject::singleCopy));
    }
};

}  // namespace host
