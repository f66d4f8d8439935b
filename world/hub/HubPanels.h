#pragma once
// The panel hub's calls into the panels it opens, each given the panel's scene object. A panel
// type fills its entry when its code is linked in; an empty entry means that panel is not part of
// this build, so the hub warns and opens nothing in its place.
#include <functional>
#include <memory>
#include <string>

#include "content/Records.h"
#include "host/core/Object.h"
#include "world/venue/Venue.h"

struct HubPanels {
    // The exhibit panel: shows the exhibit (it becomes visible through its own opened event).
    static inline std::function<void(host::Object& panel, std::shared_ptr<DBExhibit> exhibit,
                                     bool tourExhibit)>
        openExhibit;
    // The library: lists videos only. Empty: the library object carries no library behaviour.
    static inline std::function<void(host::Object& panel)> setVideoFilterOnly;
    // The picture viewer: one picture, or an album.
    static inline std::function<void(host::Object& viewer, std::shared_ptr<DBImage> image)> initImage;
    static inline std::function<void(host::Object& viewer, std::shared_ptr<DBAlbum> album)> initAlbum;
    // The video player.
    static inline std::function<void(host::Object& viewer, std::shared_ptr<DBVideo> video)> initVideo;
    static inline std::function<void(host::Object& panel, std::shared_ptr<DBBook> book)> setBook;
    // The article viewer fetches the body itself.
    static inline std::function<void(host::Object& panel, std::shared_ptr<DBBaseItem> article)> setArticle;
    static inline std::function<void(host::Object& panel, std::shared_ptr<DBProfile> profile)> setProfile;
    static inline std::function<void(host::Object& viewer, const std::string& countryFile)> openCountry;
    // The venue panel shows one venue; the venue camera's controls close the globe view.
    static inline std::function<void(host::Object& panel, const Venue& venue)> openVenue;
    static inline std::function<void(host::Object& venueCamera)> closeVenueViewer;
    // The running tour's step panel.
    static inline std::function<void(host::Object& panel, std::shared_ptr<DBTour> tour)> setTour;
    static inline std::function<void(host::Object& panel, bool tourCompleted)> finishTour;

    static void ResetClassState() {
        openExhibit = nullptr;
        setVideoFilterOnly = nullptr;
        initImage = nullptr;
        initAlbum = nullptr;
        initVideo = nullptr;
        setBook = nullptr;
        setArticle = nullptr;
        setProfile = nullptr;
        openCountry = nullptr;
        openVenue = nullptr;
        closeVenueViewer = nullptr;
        setTour = nullptr;
        finishTour = nullptr;
    }
};
