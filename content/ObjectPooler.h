#pragma once
// The object pool: reusable copies of templates. A copy is free while its own shown flag is off;
// the caller shows a copy to use it and hides it to give it back.
#include <tuple>
#include <vector>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

class ObjectPooler : public host::Behaviour {
public:
    // Scene-set fields.
    std::vector<host::Ref<host::Object>> pooledObjects;  // templates; the presets first
    int pooledAmount = 0;                                // copies made of each preset before the first frame
    bool willGrow = true;

    // Parallel to pooledObjects: the copies of each template, in the order they were made.
    std::vector<std::vector<host::Ref<host::Object>>> pooledObjectsList;

    // The latest pool created.
    static inline host::Ref<ObjectPooler> instance;

    void OnCreated() override;
    void OnBeforeFirstFrame() override;

    // A free copy of the template, or a new one, or nothing.
    host::Object* GetPooledObject(host::Object* requestedObject);
    // The same, then placed at a world pose and shown or hidden.
    host::Object* GetPooledObject(host::Object* requestedObject, host::Vector3 position,
                                  host::Quaternion rotation, bool active);
    // Forgets every copy that is not shown in the scene; the copies themselves stay.
    void CleanUnusedObjects();
    // Hides every copy the pool holds, in list order.
    void NewGame();

    static void ResetClassState() { instance.Reset(); }

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("pooledObjects", &ObjectPooler::pooledObjects),
                               host::json::Field("pooledAmount", &ObjectPooler::pooledAmount),
                               host::json::Field("willGrow", &ObjectPooler::willGrow));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("NewGame", &ObjectPooler::NewGame),
                               host::Operation("CleanUnusedObjects", &ObjectPooler::CleanUnusedObjects));
    }

private:
    // Per copy list: every copy before `from` was in use when the host's hide count was `hides`;
    // while it stays so they still are, and the search for a free copy starts there.
    struct SearchStart {
        size_t from = 0;
        unsigned long long hides = 0;
    };
    std::vector<SearchStart> searchStarts;
    size_t FirstToSearch(size_t index);

    // Templates appended by requests rather than listed by the scene.
    size_t requestedTemplates = 0;
    // Copy list i, made when a request comes before the presets were.
    std::vector<host::Ref<host::Object>>& CopiesOf(size_t index);
    // A new copy appended to `copies`, or nothing with the error logged.
    host::Object* AddCopy(host::Object& original, std::vector<host::Ref<host::Object>>& copies);
};
