/*
 * Stops at the first finger found over an element; without touches the answer is false.
 */
#include "world/exhibits/InterfaceTouch.h"

#include "host/core/Input.h"
#include "host/ui/PointerDispatch.h"

bool AnyTouchOverInterface() {
    for (const host::Touch& touch : host::Input::Touches())
        if (host::PointerDispatch::IsPointerOverElement(touch.fingerId)) return true;
    return false;
}
