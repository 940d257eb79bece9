#pragma once

// What a consent decision changes outside the panel, the same from the
// loading screen and from the game: the stored decision, the ad network's
// consent flag and, when analytics was switched off, the attribution
// service's forget-me and no-sharing requests.
class ConsentForwarding {
public:
    static void Accept();
    // Reads the toggles as the panel has just stored them.
    static void Decline();
};
