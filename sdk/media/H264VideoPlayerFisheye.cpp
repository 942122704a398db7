// The engine's fisheye operations: enabling and disabling, mount mode, layouts,
// region moves, and the dewarp step of the pool's pass.
#include "media/H264VideoPlayer.h"

#include "base/DebugPrint.h"
#include "media/Fisheye.h"
#include "media/FisheyeLayouts.h"

#include <algorithm>
#include <cstring>

// Flattens fisheye pictures and lets callers choose mount, layout and region aim. initFisheye
// starts the Fisheye object and reapplies the stored mount and layout; dewarpStep then rewrites
// each picture into m_dewarpBuffer and points m_picture at the result, so drawing and
// currentPictureCopy see the flattened picture. m_undewarped keeps the former planes for
// uninitFisheye to put back. Where both locks are needed, m_playerMutex is taken before
// m_pictureLock.
#define PLAYER_DIAG(level, ...) debugPrint(level, __FILE__, __VA_ARGS__)

namespace {

// Indexed by layout number for the failure message, so the entries must stay in layout order.
const char *const kLayoutNames[kFisheyeLayoutCount] = {"initFisheyeLayout",   "init1F8PtzLayout",   "init1F5PtzLayout",
                                                       "init1F3PtzLayout",    "init4PtzLayout",     "initDoublePanorama",
                                                       "initSinglepanorama"};

} // namespace

// Created on first use and kept afterwards; uninitFisheye releases its contents but not the
// object.
Fisheye &H264VideoPlayer::fisheye()
{
    if (!m_fisheye)
        m_fisheye.reset(new Fisheye);
    return *m_fisheye;
}

// Begins with a full shutdown, so calling it while already enabled restarts cleanly. That call
// must come before the locks below, because uninitFisheye takes the same ones.
int H264VideoPlayer::initFisheye()
{
    uninitFisheye();
    Fisheye &f = fisheye();
    // Each step runs only if the one before succeeded; release undoes a partial start.
    if (f.init() != 0 || f.startWorkers() != 0 || f.bindEntryPoints() != 0) {
        f.release();
        PLAYER_DIAG(1, "player %.2d: m_objFisheye.init() failed\n", m_playerNumber);
        return -1;
    }
    {
        std::lock_guard<std::mutex> pm(m_playerMutex);
        std::lock_guard<std::mutex> g(m_pictureLock);
        m_dewarpBuffer.clear();
        m_dewarpWidth = m_dewarpHeight = 0;
        // With a picture size already known, the output is built now, so the layout set below
        // takes effect at once instead of at the next dewarp.
        if (m_opened && m_pictureWidth > 0 && m_pictureHeight > 0)
            buildDewarpOutput(m_pictureWidth, m_pictureHeight);
    }
    // Must be set before the two calls below, which do nothing while it is false. Mount goes first
    // because the layout is computed from it.
    m_fisheyeEnabled = true;
    setFisheyeMountMode(m_fisheyeMount);
    setFisheyeLayout(m_fisheyeLayout);
    return 0;
}

void H264VideoPlayer::uninitFisheye()
{
    std::lock_guard<std::mutex> pm(m_playerMutex);
    m_fisheyeEnabled = false;
    if (m_fisheye)
        m_fisheye->release();
    // m_picture may point into the buffer about to be freed, so this lock keeps a draw from
    // reading it meanwhile.
    std::lock_guard<std::mutex> g(m_pictureLock);
    // The shown picture goes back to the undewarped one before its buffer goes.
    if (!m_dewarpBuffer.empty() && m_picture.y == m_dewarpBuffer.data())
        m_picture = m_undewarped;
    // Swapping with an empty vector gives the memory back, which clear would not do.
    std::vector<uint8_t>().swap(m_dewarpBuffer);
    m_dewarpWidth = m_dewarpHeight = 0;
}

// Needs m_fisheye to exist and m_pictureLock to be held. The buffer holds a full luma plane and
// two half-size chroma planes with odd sizes rounded up: 5x3 takes 15 + 2 * 3 * 2 = 27 bytes.
void H264VideoPlayer::buildDewarpOutput(int32_t width, int32_t height)
{
    const size_t size = size_t(width) * size_t(height);
    m_dewarpBuffer.assign(size + 2 * (size_t(width + 1) / 2) * (size_t(height + 1) / 2), 0);
    m_fisheye->setLens(height / 2, width / 2, height / 2, width, height);
    m_dewarpWidth = width;
    m_dewarpHeight = height;
}

// Accepts 0 to 2 and only while enabled; a refused mode is not remembered. The other current
// parameters are carried over.
void H264VideoPlayer::setFisheyeMountMode(int32_t mode)
{
    if (mode < 0 || mode > 2 || !m_fisheyeEnabled)
        return;
    DewarpParam p = m_fisheye->currentParam();
    p.mountMode = mode;
    m_fisheye->genVertex(p);
    m_fisheyeMount = mode;
}

// Indexes kLayoutNames with layout unchecked, so callers pass a valid number.
void H264VideoPlayer::applyFisheyeLayout(int32_t layout)
{
    const int32_t w = m_dewarpWidth, h = m_dewarpHeight;
    if (w <= 0 || h <= 0)
        return; // applied when the first picture gives the size
    DewarpParam p = m_fisheye->currentParam();
    ::fisheyeLayout(layout, w, h, m_fisheyeMount, &p);
    if (m_fisheye->genVertex(p) != 0)
        PLAYER_DIAG(1, "player %.2d: %s genVertex failed\n", m_playerNumber, kLayoutNames[layout]);
}

// The number is stored even when no size is known yet, and dewarpStep applies it with the first
// picture.
void H264VideoPlayer::setFisheyeLayout(int32_t layout)
{
    if (layout < 0 || layout >= kFisheyeLayoutCount || !m_fisheyeEnabled)
        return;
    applyFisheyeLayout(layout);
    m_fisheyeLayout = layout;
}

// x and y are percentages of the output size: x 50 at width 1920 aims at 960.
void H264VideoPlayer::setFisheyeRegionPosition(int32_t region, int32_t x, int32_t y)
{
    if (!m_fisheyeEnabled)
        return;
    const DewarpParam p = m_fisheye->currentParam();
    if (p.outWidth < 1 || p.outHeight < 1)
        return;
    DewarpRegion r{};
    // Read first so that changing the aim keeps the region's other values.
    m_fisheye->getRegion(region, &r);
    r.aimX = int32_t(int64_t(x) * p.outWidth / 100);
    r.aimY = int32_t(int64_t(y) * p.outHeight / 100);
    if (m_fisheye->setRegion(region, r) != 0)
        trace("m_objFisheye setRngPos failed", __FILE__, __LINE__);
}

// Gives percentages again, rounded down twice over the round trip: 33 at width 1366 is stored as
// 450 and read back as 32. Either pointer may be null.
void H264VideoPlayer::getFisheyeRegionPosition(int32_t region, int32_t *x, int32_t *y)
{
    if (!m_fisheyeEnabled || region < 1 || region > kFisheyeMaxRegions)
        return;
    const DewarpParam p = m_fisheye->currentParam();
    if (p.outWidth <= 0 || p.outHeight <= 0)
        return;
    DewarpRegion r{};
    m_fisheye->getRegion(region, &r);
    if (x)
        *x = int32_t(int64_t(r.aimX) * 100 / p.outWidth);
    if (y)
        *y = int32_t(int64_t(r.aimY) * 100 / p.outHeight);
}

// dx and dy are added to the aim in output pixels, not percentages. Only the sign of zoomStep
// counts: a positive one lowers zoom by 0.1, within 0.1 to 1.0.
void H264VideoPlayer::moveFisheyeRegion(int32_t region, int32_t dx, int32_t dy, int32_t zoomStep)
{
    if (!m_fisheyeEnabled)
        return;
    // This mount turns the movement round in both directions.
    if (m_fisheyeMount == 2)
        dx = -dx, dy = -dy;
    DewarpRegion r{};
    m_fisheye->getRegion(region, &r);
    if (zoomStep > 0)
        r.zoom -= 0.1f;
    else if (zoomStep < 0)
        r.zoom += 0.1f;
    r.zoom = std::clamp(r.zoom, 0.1f, 1.0f);
    r.aimX += dx;
    r.aimY += dy;
    r.pan += float(dx);
    // In this layout regions 1 and 2 pan together; 3 - region gives the partner, 2 for 1 and 1 for
    // 2.
    if (m_fisheyeLayout == 6 && (region == 1 || region == 2)) {
        DewarpRegion other{};
        m_fisheye->getRegion(3 - region, &other);
        other.pan += float(dx);
        m_fisheye->setRegion(3 - region, other);
    }
    if (m_fisheye->setRegion(region, r) != 0)
        trace("m_objFisheye.updateRgn failed", __FILE__, __LINE__);
}

void H264VideoPlayer::dewarpStep()
{
    if (!m_fisheyeEnabled || !m_fisheye)
        return;
    std::lock_guard<std::mutex> g(m_pictureLock);
    if (!m_hasPicture || !m_picture.y || !m_picture.u || !m_picture.v)
        return;
    const int32_t w = m_pictureWidth, h = m_pictureHeight;
    if (w < 2 || h < 2)
        return;
    // Also true for the first picture after enabling without a known size. The output comes first
    // because applyFisheyeLayout reads the size it sets.
    if (w != m_dewarpWidth || h != m_dewarpHeight) {
        // A new picture size: new output, lens and maps for it.
        buildDewarpOutput(w, h);
        const int32_t layout = m_fisheyeLayout;
        applyFisheyeLayout(layout);
    }
    FisheyePicture source;
    source.y = m_picture.y, source.u = m_picture.u, source.v = m_picture.v;
    source.yStride = m_picture.yStride, source.uvStride = m_picture.uStride;
    source.width = w, source.height = h;
    // FisheyePicture has one stride for both chroma planes, so unequal ones can't be passed and
    // the picture stays as it is.
    if (m_picture.uStride != m_picture.vStride)
        return;
    FisheyePicture output;
    output.y = m_dewarpBuffer.data();
    output.u = output.y + size_t(w) * size_t(h);
    output.v = output.u + size_t((w + 1) / 2) * size_t((h + 1) / 2);
    output.yStride = w, output.uvStride = (w + 1) / 2;
    output.width = w, output.height = h;
    m_fisheye->dewarp(source, output);
    // Saved before the pointers change; afterwards the source planes could no longer be found.
    m_undewarped = m_picture;
    m_picture.y = output.y, m_picture.u = output.u, m_picture.v = output.v;
    m_picture.yStride = w, m_picture.uStride = m_picture.vStride = (w + 1) / 2;
}

// Returns the planes packed in Y, U, V order without row padding, or an empty vector when there is
// no picture. Rows are copied one by one because a stride can be wider than the picture.
std::vector<uint8_t> H264VideoPlayer::currentPictureCopy()
{
    std::lock_guard<std::mutex> g(m_pictureLock);
    std::vector<uint8_t> out;
    const int32_t w = m_pictureWidth, h = m_pictureHeight;
    if (!m_hasPicture || !m_picture.y || w <= 0 || h <= 0)
        return out;
    const int32_t cw = (w + 1) / 2, ch = (h + 1) / 2;
    out.reserve(size_t(w) * size_t(h) + 2 * size_t(cw) * size_t(ch));
    for (int32_t r = 0; r < h; ++r)
        out.insert(out.end(), m_picture.y + size_t(r) * size_t(m_picture.yStride),
                   m_picture.y + size_t(r) * size_t(m_picture.yStride) + size_t(w));
    for (const auto &[plane, stride] : {std::pair{m_picture.u, m_picture.uStride}, std::pair{m_picture.v, m_picture.vStride}})
        for (int32_t r = 0; r < ch; ++r)
            out.insert(out.end(), plane + size_t(r) * size_t(stride), plane + size_t(r) * size_t(stride) + size_t(cw));
    return out;
}
