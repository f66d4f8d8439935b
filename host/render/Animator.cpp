/*
 * Stores named float values for code to set and read back. Both setters go through Find, which
 * warns on a miss, while GetFloat and HasParameter search silently. Where a name is declared
 * twice, the first entry is the one used.
 */
#include "host/render/Animator.h"

#include <cmath>

#include "host/core/Log.h"

namespace host {

AnimatorParameter* Animator::Find(std::string_view name) {
    for (auto& parameter : parameters)
        if (parameter.name == name) return &parameter;
    // Once: the callers set their parameters every frame.
    if (!missingWarned)
        log::Warning("Animator of " + GetObject().name + " has no parameter " + std::string(name));
    missingWarned = true;
    return nullptr;
}

bool Animator::HasParameter(std::string_view name) const {
    for (const auto& parameter : parameters)
        if (parameter.name == name) return true;
    return false;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (AnimatorParameter* parameter = Find(name)) parameter->value = value;
}

void Animator::SetFloat(std::string_view name, float target, float dampTime, float deltaTime) {
    AnimatorParameter* parameter = Find(name);
    if (!parameter) return;
    // Negated so that a NaN dampTime also takes this branch.
    if (!(dampTime > 0)) {
        parameter->value = target;
        return;
    }
    // From 0 toward 10 with dampTime and deltaTime both 0.5, the value becomes 10 - 10 * 0.368,
    // about 6.32. Two steps of 0.25 end at the same place.
    parameter->value = target + (parameter->value - target) * std::exp(-deltaTime / dampTime);
}

float Animator::GetFloat(std::string_view name) const {
    for (const auto& parameter : parameters)
        if (parameter.name == name) return parameter.value;
    return 0;
}

HOST_COMPONENT(Animator);

}  // namespace host
