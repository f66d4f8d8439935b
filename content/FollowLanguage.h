#pragma once
// For behaviours that fill texts from the localisation table themselves: while it follows, the
// behaviour's refill runs on every "Localize", as the localised widgets rebuild theirs, so a
// language switch reaches panels and rows that are already filled.
#include "content/EventManager.h"
#include "content/LocalizationText.h"

template <class T>
void FollowLanguage(T& behaviour, void (T::*refill)(), bool follow) {
    auto listener = EventManager::Listener::Of(behaviour, refill);
    if (follow)
        EventManager::StartListening(LocalizationText::LOCALIZE_EVENT, std::move(listener));
    else
        EventManager::StopListening(LocalizationText::LOCALIZE_EVENT, listener);
}
