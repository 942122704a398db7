// The cell through which a live player, its video consumer and its recorder see one live AV
// session (empty while the player is closed).
#ifndef MORVANE_MEDIA_LIVESESSIONCELL_H
#define MORVANE_MEDIA_LIVESESSIONCELL_H

class RemoteAVSession;

struct LiveSessionCell
{
    RemoteAVSession *session = nullptr;
};

#endif
