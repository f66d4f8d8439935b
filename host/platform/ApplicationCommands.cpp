/*
 * Registers the component; its operations are defined in the header.
 */
#include "host/platform/ApplicationCommands.h"

namespace host {

HOST_COMPONENT(ApplicationCommands);

}  // namespace host
