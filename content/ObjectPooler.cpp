/*
 * Hands out hidden copies of template objects and makes more when none is free. The templates,
 * their copy lists and the search starts share one index, so a template must keep its position. A
 * request without a pose does not show the copy it finds, so repeating it before the caller shows
 * that copy returns the same one.
 */
#include "content/ObjectPooler.h"

#include "host/core/Host.h"
#include "host/core/Log.h"
#include "host/scene/Instantiate.h"

void ObjectPooler::OnCreated() {
    instance = this;
}

void ObjectPooler::OnBeforeFirstFrame() {
    // Templates asked for before now were appended after the scene's presets and get no copies.
    size_t presets = pooledObjects.size() - requestedTemplates;
    for (size_t i = 0; i < presets; ++i) {
        auto& copies = CopiesOf(i);
        host::Object* original = pooledObjects[i].Get();
        for (int n = 0; n < pooledAmount && original; ++n) {
            original->SetActive(false);
            if (host::Object* copy = host::Instantiate(*original)) copies.push_back(copy);
        }
    }
}

std::vector<host::Ref<host::Object>>& ObjectPooler::CopiesOf(size_t index) {
    // Growing the outer vector can move the inner lists, so a reference from an earlier call must
    // not be used after it grows.
    if (pooledObjectsList.size() <= index) pooledObjectsList.resize(index + 1);
    return pooledObjectsList[index];
}

host::Object* ObjectPooler::GetPooledObject(host::Object* requestedObject) {
    if (!requestedObject || !requestedObject->IsAlive()) {
        host::log::Error("TRYING TO SPAWN NULL OBJECT!");
        return nullptr;
    }
    for (size_t i = 0; i < pooledObjects.size(); ++i) {
        if (pooledObjects[i].Get() != requestedObject) continue;
        auto& copies = CopiesOf(i);
        // A copy destroyed with its scene is passed over: it can be neither free nor used.
        for (size_t c = FirstToSearch(i); c < copies.size(); ++c)
            if (host::Object* copy = copies[c].Get(); copy && !copy->ActiveSelf()) {
                // Saves c rather than c + 1, because this copy is still hidden until the caller
                // shows it.
                searchStarts[i] = {c, GetObject().GetHost().HideCount()};
                return copy;
            }
        // With three copies in use the next search starts at 3, exactly where an added copy lands.
        searchStarts[i] = {copies.size(), GetObject().GetHost().HideCount()};
        if (!willGrow) return nullptr;
        return AddCopy(*requestedObject, copies);
    }
    // An unlisted template gets its first copy even when willGrow is off.
    pooledObjects.push_back(requestedObject);
    ++requestedTemplates;
    requestedObject->SetActive(false);
    return AddCopy(*requestedObject, CopiesOf(pooledObjects.size() - 1));
}

size_t ObjectPooler::FirstToSearch(size_t index) {
    if (searchStarts.size() <= index) searchStarts.resize(index + 1);
    const SearchStart& start = searchStarts[index];
    // Hiding may have freed an earlier copy, so a changed count sends the search back to 0.
    return start.hides == GetObject().GetHost().HideCount() ? start.from : 0;
}

host::Object* ObjectPooler::AddCopy(host::Object& original, std::vector<host::Ref<host::Object>>& copies) {
    host::Object* made = host::Instantiate(original);
    if (!made) {
        host::log::Error("Instantiation of object " + original.name + " failed!");
        return nullptr;
    }
    copies.push_back(made);
    return made;
}

host::Object* ObjectPooler::GetPooledObject(host::Object* requestedObject, host::Vector3 position,
                                            host::Quaternion rotation, bool active) {
    host::Object* copy = GetPooledObject(requestedObject);
    if (!copy) return nullptr;
    // The pose is set before the copy is shown, so code that runs on showing finds it in place.
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
    copy->SetActive(active);
    return copy;
}

void ObjectPooler::CleanUnusedObjects() {
    // Erasing shifts the indices, and a saved start could then skip free copies.
    searchStarts.clear();  // the lists close up
    // Walks backwards so that an erase moves only entries already checked. A copy under a hidden
    // parent is dropped too, even if its own flag is on.
    for (auto& copies : pooledObjectsList)
        for (size_t i = copies.size(); i-- > 0;)
            if (!copies[i] || !copies[i]->ActiveInHierarchy())
                copies.erase(copies.begin() + static_cast<long>(i));
}

void ObjectPooler::NewGame() {
    for (auto& copies : pooledObjectsList)
        for (auto& copy : copies)
            if (copy) copy->SetActive(false);
}

HOST_COMPONENT(ObjectPooler);
