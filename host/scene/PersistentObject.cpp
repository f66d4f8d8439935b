#include "host/PersistentObject.h"

#include "host/ComponentRegistry.h"
#include "host/Host.h"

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
