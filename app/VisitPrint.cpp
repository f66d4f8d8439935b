// What the print commands show: the player, the tour, the sounds played and the shown interface.
#include <algorithm>
#include <functional>

#include "app/VisitScript.h"
#include "app/VisitText.h"
#include "host/media/AudioSource.h"
#include "host/physics/CharacterController.h"
#include "host/scene/Camera.h"
#include "host/scene/Layers.h"
#include "host/scene/SceneManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/TextWidget.h"
#include "world/exhibits/Exhibit.h"
#include "world/exhibits/ExhibitNearbyDetector.h"
#include "world/exhibits/ExhibitSet.h"
#include "world/hub/LevelController.h"
#include "world/tours/TourController.h"

namespace visit {

// Fails only when there is no player at all. A missing camera, character controller or nearby set
// is reported in its own line, and the printout goes on.
bool Runner::PrintPlayer() {
    // The player is what walks and is tagged so; else the tagged object, else whatever walks.
    host::Object* player = host.FindWithTag("Player");
    std::vector<host::CharacterController*> walkers = host.FindObjectsOfType<host::CharacterController>();
    // The tag alone may sit on an object that does not walk, so the walkers are searched for one
    // that carries it as well.
    auto tagged = std::find_if(walkers.begin(), walkers.end(),
                               [](host::CharacterController* c) { return c->GetObject().tag == "Player"; });
    // A tagged walker replaces whatever FindWithTag returned. The first walker of any tag is used
    // only when nothing is tagged.
    if (tagged != walkers.end()) {
        player = &(*tagged)->GetObject();
    } else if (!player && !walkers.empty()) {
        player = &walkers.front()->GetObject();
    }
    if (!player) {
        Fail("no player in scene " + host::SceneManager::ActiveSceneName());
        return false;
    }
    // Angles as a visitor reads them: from -180 to 180, up and left negative.
    auto signedAngle = [](float degrees) { return degrees > 180 ? degrees - 360 : degrees; };
    // Shared by the lines below, each written out before the next one overwrites it. snprintf cuts
    // a longer line, such as one with a very long name, to 159 characters.
    char line[160];
    host::Vector3 position = player->GetTransform().Position();
    std::snprintf(line, sizeof line, "player %s at %.2f %.2f %.2f", player->name.c_str(), position.x,
                  position.y, position.z);
    Say(line);
    // Yaw comes from the world rotation, so turned parents count. An angle of 350 is shown as -10,
    // while exactly 180 stays 180.
    std::snprintf(line, sizeof line, "body yaw %.1f",
                  signedAngle(player->GetTransform().Rotation().EulerAngles().y));
    Say(line);
    if (host::Camera* camera = host::Camera::Main()) {
        // Pitch comes from the local rotation, so it is the camera's tilt against its parent and
        // leaves out the body's turn.
        std::snprintf(line, sizeof line, "camera pitch %.1f",
                      signedAngle(camera->GetTransform().localRotation.EulerAngles().x));
        Say(line);
    } else {
        Say("camera pitch: no main camera");
    }
    auto* controller = player->GetComponent<host::CharacterController>();
    Say(controller ? std::string("grounded ") + (controller->IsGrounded() ? "yes" : "no")
                   : "grounded: no character controller");
    std::string nearby;
    // Searches depth first, an object before its children, and stops at the first detector. It is
    // a std::function because the lambda has to call itself by name.
    std::function<ExhibitNearbyDetector*(host::Object&)> detector = [&](host::Object& object) {
        if (auto* found = object.GetComponent<ExhibitNearbyDetector>()) return found;
        for (host::Object* child : object.Children())
            if (auto* found = detector(*child)) return found;
        // The cast gives this return the same type as the one above; a bare nullptr would make the
        // lambda's return type ambiguous.
        return static_cast<ExhibitNearbyDetector*>(nullptr);
    };
    ExhibitNearbyDetector* nearbyDetector = detector(*player);
    // Stays null both without a detector and when the detector refers to no set.
    ExhibitSet* set = nearbyDetector ? nearbyDetector->exhibitSet.Get<ExhibitSet>() : nullptr;
    // Empty entries are skipped, and the comma goes in front of every name but the first, as in
    // "Vase, Mask".
    if (set)
        for (const auto& exhibit : set->Items)
            if (exhibit) nearby += (nearby.empty() ? "" : ", ") + exhibit->GetObject().name;
    // Keeps a missing set apart from a set with nothing in it.
    Say(!set ? "nearby: no nearby set" : nearby.empty() ? "nearby: (none)" : "nearby: " + nearby);
    return true;
}

// Ends with the guide and player lines whether or not a tour is running, so their places can be
// compared in every case.
void Runner::PrintTour() {
    TourController* tours = TourController::instance.Get();
    // Turns a null object into "none", so the callers can pass on whatever their lookup returned.
    auto where = [](const char* what, const host::Object* object) {
        if (!object) return std::string(what) + ": none";
        char line[160];
        const host::Vector3 at = object->GetTransform().Position();
        std::snprintf(line, sizeof line, "%s at %.2f %.2f %.2f", what, at.x, at.y, at.z);
        return std::string(line);
    };
    if (!tours) {
        Say("tour: no tour controller");
    } else if (!tours->tourInProgress) {
        Say("tour: none in progress");
    } else {
        const auto& tour = *tours->currentTour;
        const int stops = static_cast<int>(tour.tourExhibits.size());
        // Counted from 0, while the printout counts from 1: step 2 of 5 stops reads "stop 3 of 5".
        // A step outside the list is shown as the introduction and never used as an index.
        const int step = tours->currentStep;
        Say("tour " + Quoted(tour.tourName) + " in progress, " +
            (step < 0 || step >= stops
                 ? std::string("introduction")
                 : "stop " + std::to_string(step + 1) + " of " + std::to_string(stops) + ", exhibit " +
                       std::to_string(tour.tourExhibits[static_cast<size_t>(step)].exhibitId)));
    }
    Say(where("guide", tours ? tours->tourGuide.Get() : nullptr));
    // Goes by the tag alone, so this may say "none" where PrintPlayer falls back on an untagged
    // walker.
    Say(where("player", host.FindWithTag("Player")));
}

// Printing uses up the list: the next call shows only what was played in between.
void Runner::PrintSounds() {
    const auto& plays = host::AudioSource::Plays();
    for (const host::SoundPlay& play : plays)
        Say(play.object + " played " + play.clip + (play.oneShot ? " (one shot)" : ""));
    if (plays.empty()) Say("no sounds");
    // Has to come last, since `plays` is a reference to the source's own list and not a copy.
    host::AudioSource::ClearPlays();
}

std::string Runner::PrintInterface(host::Host& host) {
    const int uiLayer = host::Layers::NameToLayer("UI");
    std::string out = "  interface in scene " + host::SceneManager::ActiveSceneName() + ":\n";
    // The length of the heading alone. If `out` has not grown past it after the walk, nothing was
    // listed.
    size_t before = out.size();
    // An element is listed under the nearest listed element above it.
    std::function<void(host::Object&, int)> visit = [&](host::Object& object, int depth) {
        // Leaves out everything below an inactive object too, as its children cannot be active in
        // the hierarchy.
        if (!object.ActiveInHierarchy()) return;
        bool listed = object.layer == uiLayer;
        // A text switched off (a field's hint once something is typed) is not on the screen.
        if (auto* text = object.GetComponent<host::TextWidget>(); text && !text->IsEnabled()) listed = false;
        if (listed) {
            // Four spaces and two more for each listed element above: depth 2 starts at column 8.
            std::string line = std::string(4 + 2 * depth, ' ') + host::text::Escaped(object.name);
            if (auto* text = object.GetComponent<host::TextWidget>())
                line.append(" ").append(Quoted(text->text));
            if (auto* slider = object.GetComponent<host::Slider>()) {
                char value[32];
                std::snprintf(value, sizeof value, " [%g]", slider->Value());
                line += value;
            }
            // Where it lies on the screen, so a visit can aim at it.
            if (auto* rect = object.GetComponent<host::RectTransform>()) {
                // In the screen coordinates that press and tap take, so numbers can be carried
                // from this list into a script.
                host::Rect r = rect->ScreenRect();
                char where[96];
                std::snprintf(where, sizeof where, " at %g %g size %g %g", r.x, r.y, r.width, r.height);
                line += where;
                // Scrolled out of its list's view, wholly or in part: not all of it shows or takes taps.
                if (auto area = host::Canvas::VisibleArea(object); area && !area->Contains(r))
                    line += " (clipped)";
            }
            out += line + "\n";
        }
        // An object that is not listed adds no depth. A button inside a plain grouping object
        // inside a panel is indented one step below the panel.
        for (host::Object* child : object.Children()) visit(*child, listed ? depth + 1 : depth);
    };
    // The persistent scene comes first, the same order in which FindPath searches.
    for (host::Scene* scene : {&host.PersistentScene(), &host.ActiveScene()})
        for (host::Object* root : scene->Roots()) visit(*root, 0);
    if (out.size() == before) out += "    (nothing)\n";
    // The hub opens one panel at a time; say which, while the hub is shown.
    if (LevelController* hub = LevelController::instance.Get(); hub && hub->GetObject().ActiveInHierarchy()) {
        host::Object* open = hub->OpenPanel();
        out += "  hub panel: " + (open ? host::text::Escaped(open->name) : std::string("none")) + "\n";
    }
    return out;
}

}  // namespace visit
