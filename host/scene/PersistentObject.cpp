#include "host/scene/PersistentObject.h"

#include "host/core/Host.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

void PersistentObject::OnCreated() {
    if (singleCopy) {
        if (instance) {
            Destroy(&GetObject());
            return;
        }
        instance = this;
    }
    GetObject().GetHost().KeepAcrossScenes(GetObject());
}

HOST_COMPONENT(PersistentObject);

}  // namespace host
