// The graphics have no source of their own; their registrations live here.
#include "host/ComponentRegistry.h"
#include "host/Picture.h"
#include "host/RawPicture.h"
#include "host/TextWidget.h"

namespace host {

HOST_COMPONENT(TextWidget);
HOST_COMPONENT(Picture);
HOST_COMPONENT(RawPicture);

}  // namespace host
