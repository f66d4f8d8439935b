/*
 * Reads the first object's state before changing either; a missing one counts as hidden.
 */
#include "world/behaviours/ObjectSwitcher.h"

void ObjectSwitcher::Switch() {
    bool firstShown = object1 && object1->ActiveInHierarchy();
    if (object1) object1->SetActive(!firstShown);
    if (object2) object2->SetActive(firstShown);
}

HOST_COMPONENT(ObjectSwitcher);
