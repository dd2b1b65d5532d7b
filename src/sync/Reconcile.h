// What a sync does with one card both sides knew at the last sync, decided from the three
// states: the card as it was in step, the contact (or group) here, the card on the server.
// One table for contacts and groups, for the sync itself and for counting what it would do.
#pragma once

namespace orbly::sync {

// Where each side stands against the last sync.
struct CardSides {
    bool localExists = false;
    bool localChanged = false;
    bool remoteExists = false;
    bool remoteChanged = false;
    bool remoteReadable = true;  // a changed card on the server could be read
};

enum class SyncAction {
    Keep,         // in step: nothing to do
    Send,         // changed here: written over the server's card
    Take,         // changed there: the card's values become the contact's
    Merge,        // changed on both sides: united here, written back
    DeleteThere,  // deleted here, unchanged there: deleted on the server
    DeleteHere,   // deleted there, unchanged here: deleted here
    TakeBack,     // deleted here but changed there: it comes back here
    SendAgain,    // deleted there but changed here: written to the server again
    Forget,       // deleted on both sides
    Leave,        // changed there, but the card cannot be read: both sides stay, tried again
};

SyncAction Decide(const CardSides& sides);

}  // namespace orbly::sync
