/*
 * Registers PointerBindings as a component; its handlers are inline in the header.
 */
#include "host/ui/PointerBindings.h"

#include "host/scene/ComponentRegistry.h"

namespace host {

HOST_COMPONENT(PointerBindings);

}  // namespace host
