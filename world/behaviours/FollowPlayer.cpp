/*
 * A player found in one frame is followed from the next, because the lookup comes after the move.
 */
#include "world/behaviours/FollowPlayer.h"

#include "content/Constants.h"
#include "host/core/Host.h"

void FollowPlayer::OnEveryFrame() {
    if (player) {
        GetTransform().SetPosition(player->GetTransform().Position() + offset);
        return;
    }
    player = GetObject().GetHost().FindWithTag(Constants::PLAYER_TAG);
}

HOST_COMPONENT(FollowPlayer);
