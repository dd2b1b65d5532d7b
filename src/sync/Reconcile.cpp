/*
 * Maps the flags of one card to a single action and touches neither side. An unreadable change on
 * the server is settled first, so no later branch can overwrite or delete that card.
 */
#include "sync/Reconcile.h"

namespace orbly::sync {

SyncAction Decide(const CardSides& s) {
    // A change flag counts only while its side exists.
    const bool changedThere = s.remoteExists && s.remoteChanged;
    const bool changedHere = s.localExists && s.localChanged;
    if (changedThere && !s.remoteReadable) {
        return SyncAction::Leave;
    }
    if (s.localExists && s.remoteExists) {
        if (changedHere && changedThere) {
            return SyncAction::Merge;
        }
        return changedHere ? SyncAction::Send : changedThere ? SyncAction::Take : SyncAction::Keep;
    }
    if (s.remoteExists) {
        return changedThere ? SyncAction::TakeBack : SyncAction::DeleteThere;
    }
    if (s.localExists) {
        return changedHere ? SyncAction::SendAgain : SyncAction::DeleteHere;
    }
    return SyncAction::Forget;
}

}  // namespace orbly::sync
