/*
 * Registers UIEvents as a component; its behaviour is defined in the header.
 */
#include "ui/shell/UIEvents.h"

HOST_COMPONENT(UIEvents);
