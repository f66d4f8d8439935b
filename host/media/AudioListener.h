#pragma once
// The listener's volume: one for the whole app, over every source (0 silent, 1 full). It lasts as
// long as its host; a new host starts at 1.
namespace host {

class AudioListener {
public:
    static float Volume();
    // Kept within 0..1; a value that is not a number changes nothing.
    static void SetVolume(float volume);
};

}  // namespace host
