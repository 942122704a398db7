// Layouts: rows of (mode, aim, pan, tilt, zoom, rectangle) built from W and H.
#include "media/FisheyeLayouts.h"

namespace {

// Turns a layout number and a frame size into region rectangles and aim points, derived from W and
// H by integer division. fisheyeLayout sets the shared values, then its switch writes the regions,
// mostly through region. Entries past the new regionCount keep their old contents, so readers must
// go by the count.
void region(DewarpParam *p, int index, int mode, int32_t aimX, int32_t aimY, float pan, float tilt, float zoom,
            int32_t x, int32_t y, int32_t w, int32_t h)
{
    DewarpRegion &r = p->regions[index];
    r.mode = mode;
    r.aimX = aimX, r.aimY = aimY;
    r.pan = pan, r.tilt = tilt, r.zoom = zoom;
    r.outX = x, r.outY = y, r.outWidth = w, r.outHeight = h;
}

} // namespace

bool fisheyeLayout(int layout, int32_t W, int32_t H, int32_t mountMode, DewarpParam *p)
{
    // An unknown number returns before p is touched.
    if (layout < 0 || layout >= kFisheyeLayoutCount)
        return false;
    p->mountMode = mountMode;
    p->outWidth = W, p->outHeight = H;
    // Aim points lie up to s from the picture centre on each axis: for 1920 x 1080 the centre is
    // (960, 540) and s is 135.
    const int32_t cx = W / 2, cy = H / 2, s = H / 8;
    // Division rounds down, so a width of 1000 gives three columns of 333 and leaves the last
    // pixel column uncovered.
    const int32_t w3 = W / 3, h3 = H / 3, w2 = W / 2, h2 = H / 2;
    switch (layout) {
    case 0:
        p->regionCount = 1;
        // Set field by field without the aim, so region 0 keeps its former aimX and aimY.
        p->regions[0].mode = DewarpFisheye;
        p->regions[0].pan = 0, p->regions[0].tilt = 0, p->regions[0].zoom = 1.0f;
        p->regions[0].outX = 0, p->regions[0].outY = 0, p->regions[0].outWidth = W, p->regions[0].outHeight = H;
        break;
    case 1:
        p->regionCount = 9;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                // Row 1, col 2 is index 5: for 1920 x 1080 it aims at (1095, 540) and fills 640 x
                // 360 at (1280, 360).
                const int i = row * 3 + col, sx = col - 1, sy = row - 1;
                const bool centre = sx == 0 && sy == 0;
                const float pan = (sx == 0 && sy == -1) ? 180.0f : 0.0f;
                region(p, i, centre ? DewarpFisheye : DewarpPtz, cx + sx * s, cy + sy * s, pan, 0, 1.0f, col * w3,
                       row * h3, w3, h3);
            }
        break;
    case 2:
        p->regionCount = 6;
        region(p, 0, DewarpFisheye, cx, cy, 0, 0, 1.0f, 0, 0, 2 * w3, 2 * h3);
        region(p, 1, DewarpPtz, cx + s, cy - s, 0, 0, 1.0f, 2 * w3, 0, w3, h3);
        region(p, 2, DewarpPtz, cx + s, cy, 0, 0, 1.0f, 2 * w3, h3, w3, h3);
        region(p, 3, DewarpPtz, cx - s, cy + s, 0, 0, 1.0f, 2 * w3, 2 * h3, w3, h3);
        region(p, 4, DewarpPtz, cx - s, cy, 0, 0, 1.0f, w3, 2 * h3, w3, h3);
        region(p, 5, DewarpPtz, cx - s, cy - s, 0, 0, 1.0f, 0, 2 * h3, w3, h3);
        break;
    case 3:
        p->regionCount = 4;
        region(p, 0, DewarpFisheye, cx, cy, 0, 0, 1.0f, 0, 0, w2, h2);
        region(p, 1, DewarpPtz, cx - s, cy - s, 180.0f, 0, 1.0f, w2, 0, w2, h2);
        region(p, 2, DewarpPtz, cx + s, cy - s, 0, 0, 1.0f, w2, h2, w2, h2);
        region(p, 3, DewarpPtz, cx, cy + s, 180.0f, 0, 1.0f, 0, h2, w2, h2);
        break;
    case 4:
        // The rectangles run clockwise from the top left, so index 2 is bottom right and index 3
        // bottom left.
        p->regionCount = 4;
        region(p, 0, DewarpPtz, cx - s, cy - s, 0, 0, 1.0f, 0, 0, w2, h2);
        region(p, 1, DewarpPtz, cx + s, cy - s, 0, 0, 1.0f, w2, 0, w2, h2);
        region(p, 2, DewarpPtz, cx - s, cy + s, 0, 0, 1.0f, w2, h2, w2, h2);
        region(p, 3, DewarpPtz, cx + s, cy + s, 0, 0, 1.0f, 0, h2, w2, h2);
        break;
    case 5:
        p->regionCount = 1;
        region(p, 0, DewarpPanorama, cx, cy, 180.0f, 1.0f, 1.0f, 0, 0, W, H);
        break;
    case 6:
        p->regionCount = 2;
        // A zoom of 0.5 covers half a turn, and the two pans lie 180 degrees apart, so both strips
        // together show the full circle.
        region(p, 0, DewarpPanorama, cx, cy, 180.0f, 1.0f, 0.5f, 0, 0, W, h2);
        region(p, 1, DewarpPanorama, cx, cy, 0, 1.0f, 0.5f, 0, h2, W, h2);
        break;
    }
    return true;
}
