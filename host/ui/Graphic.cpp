// The graphics have no source of their own; their registrations live here.
#include "host/scene/ComponentRegistry.h"
#include "host/ui/Picture.h"
#include "host/ui/RawPicture.h"
#include "host/ui/TextWidget.h"

namespace host {

HOST_COMPONENT(TextWidget);
HOST_COMPONENT(Picture);
HOST_COMPONENT(RawPicture);

}  // namespace host
