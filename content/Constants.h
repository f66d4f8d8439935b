#pragma once
// Fixed names that the scenes and panels share, and the server base URL.
#include <string>
#include <string_view>

class Constants {
public:
    // Root of the web API ("api/" follows), of web folder resources and of share links; ends with "/".
    static const std::string& APP_URL();

    // Sets the base URL at start-up. Takes only an absolute http or https address with a host and no
    // query or fragment; adds the trailing "/" when it is missing. Returns false and keeps the
    // current value otherwise.
    static bool ConfigureAppUrl(std::string_view url);

    static constexpr std::string_view DEFAULT_APP_URL = "https://morvane.example/";

    static constexpr std::string_view PLAYER_TAG = "Player";
    static constexpr std::string_view LEVEL_TRANSITION_TAG = "LevelTransition";
    static constexpr std::string_view VENUE_CAMERA_TAG = "VenueCamera";
    static constexpr std::string_view SPAWN_TAG = "Respawn";
    static constexpr std::string_view EXHIBIT_LAYER = "ExhibitCamera";
    static constexpr int MAY_LIKE_NUMBER = 6;
    static constexpr std::string_view MINIMAP_SCENE = "MinimapScene";
    static constexpr std::string_view MINIGAME_SCENE = "MiniGame";
    static constexpr std::string_view VENUE_SCENE = "MinimapTrack";
    static constexpr std::string_view GLOBE_LAYER = "Globe";
    static constexpr std::string_view VENUE_FLAGS_LAYER = "VenueFlag";
    static constexpr std::string_view TARGET_TAG = "Target";
    static constexpr std::string_view GUIDE_POINT_TAG = "GuidePoint";
    static constexpr std::string_view LEVEL_LOAD_EVENT = "LEVEL_LOAD_EVENT";
    static constexpr int EXHIBIT_ACHIEVEMENT_POINTS = 10;
    static constexpr int QUIZ_ANSWER_ACHIEVEMENT_POINTS = 10;
    static constexpr int ITEMSEARCH_ANSWER_ACHIEVEMENT_POINTS = 10;
};
