// The engine's private analysis overlay: rules and targets from analysis
// blocks, trails of at most 31 centre points, boxes, lost targets, and the
// shape lists handed to the renderer in window coordinates.
#include "media/H264VideoPlayer.h"

#include <algorithm>

namespace {
// Turns analysis blocks into boxes and trails over the picture. takePrivateFrame updates the maps
// under m_analysisLock, dropLostTarget removes aged targets, and both then call handOverlay, which
// converts the maps to window coordinates for the renderer. handOverlay takes m_analysisLock
// itself, so they release it first.
constexpr size_t kTrailKeep = 30; // a trail holding more drops its oldest point first
// A target goes once its age is above this: 30 stays, 31 is dropped.
constexpr int32_t kLostAge = 30;
} // namespace

// Rules are applied before targets, so a rule arriving in the same block already decides which
// targets count. Boxes are rebuilt from each parsed block, while trails carry over.
void H264VideoPlayer::takePrivateFrame(const AVData *frame)
{
    const uint8_t *data = frame->getData();
    const int32_t length = frame->getDataLength();
    AnalysisDataResult result;
    // Two bytes are the minimum because data[1] is read below as the version.
    if (!data || length < 2 || !parseAnalysisData(data, size_t(length), &result))
        return;
    const uint8_t version = data[1];
    {
        std::lock_guard<std::mutex> g(m_analysisLock);
        for (const AnalysisRegionItem &rule : result.getRegions()) {
            // This value wipes all the state; later rules in the same block start from empty maps.
            if (rule.getControlA() == 0xFF) {
                m_rules.clear();
                m_trails.clear();
                m_boxes.clear();
                m_targetAges.clear();
            } else if (rule.getControlB() == 1) {
                // A rule's values are the target ids it covers; a repeated rule id replaces the
                // old list.
                m_rules[rule.getId()] = rule.getValues();
            } else if (rule.getControlB() == 2) {
                // Deleting a rule also removes the targets its message names.
                for (int32_t id : rule.getValues()) {
                    m_trails.erase(uint32_t(id));
                    m_boxes.erase(uint32_t(id));
                    m_targetAges.erase(uint32_t(id));
                }
                m_rules.erase(rule.getId());
            }
        }
        m_boxes.clear();
        if (version == 1) {
            for (const AnalysisAreaItem &target : result.getAreas()) {
                const uint32_t id = target.getId();
                const bool listed = std::any_of(m_rules.begin(), m_rules.end(), [&](const auto &kv) {
                    return std::find(kv.second.begin(), kv.second.end(), int32_t(id)) != kv.second.end();
                });
                // Targets that no rule lists get neither box nor trail.
                if (!listed)
                    continue;
                const RenderPoint centre{target.getPoint().getXval(), target.getPoint().getYval()};
                auto trail = m_trails.find(id);
                // A centre at (0,0) can't begin a trail, but an existing trail accepts it.
                if (trail == m_trails.end() && centre.x == 0 && centre.y == 0)
                    continue;
                m_boxes[id] = target.getRect();
                if (trail == m_trails.end()) {
                    m_trails[id].push_back(centre);
                } else {
                    std::vector<RenderPoint> &t = trail->second;
                    // A target standing still adds no points, so it doesn't push its earlier path
                    // out of the trail.
                    if (t.empty() || t.back().x != centre.x || t.back().y != centre.y) {
                        if (t.size() > kTrailKeep)
                            t.erase(t.begin());
                        t.push_back(centre);
                    }
                }
                // Being seen restarts the age, which keeps the target from being dropped.
                m_targetAges[id] = 0;
            }
        } else {
            uint32_t position = 0;
            // Other versions give boxes only, keyed by their position in the block; no rule is
            // consulted.
            for (const AnalysisAreaItem &target : result.getAreas())
                m_boxes[position++] = target.getRect();
        }
    }
    handOverlay();
}

// Removes at most one target per call; several lost ones take several calls.
void H264VideoPlayer::dropLostTarget()
{
    {
        std::lock_guard<std::mutex> g(m_analysisLock);
        if (m_targetAges.empty())
            return;
        for (auto it = m_targetAges.begin(); it != m_targetAges.end(); ++it) {
            if (it->second > kLostAge) {
                // Copied first because erasing the entry invalidates the iterator.
                const uint32_t id = it->first;
                m_targetAges.erase(it);
                m_trails.erase(id);
                m_boxes.erase(id);
                break;
            }
        }
    }
    handOverlay();
}

// Shapes are placed with the draw rectangle as it is now, so a later change reaches them at the
// next call.
void H264VideoPlayer::handOverlay()
{
    int32_t d[4];
    {
        std::lock_guard<std::mutex> g(m_geometryLock);
        std::copy(m_drawRect, m_drawRect + 4, d);
    }
    const float dw = float(d[2] - d[0]), dh = float(d[3] - d[1]);
    // Analysis coordinates are percentages of the drawn picture: (50,50) in {0,75,800,525} becomes
    // (400,300).
    auto toWindow = [&](float x, float y) { return RenderPoint{d[0] + x * dw / 100.0f, d[1] + y * dh / 100.0f}; };
    std::vector<OverlayShape> quads, lines;
    {
        std::lock_guard<std::mutex> g(m_analysisLock);
        for (const auto &kv : m_boxes) {
            const DetectionArea &b = kv.second;
            const float x = float(b.getTopX()), y = float(b.getTopY()), w = float(b.getWidth()), h = float(b.getHigh());
            // Corners run round the box from the top left, so joining them in order draws its
            // outline.
            quads.push_back(OverlayShape{{toWindow(x, y), toWindow(x + w, y), toWindow(x + w, y + h), toWindow(x, y + h)}});
        }
        for (const auto &kv : m_trails) {
            OverlayShape line;
            for (const RenderPoint &p : kv.second)
                line.points.push_back(toWindow(p.x, p.y));
            lines.push_back(std::move(line));
        }
    }
    m_videoRender.renderer().setShapeLists(quads, lines);
}

// Returns a copy made under the lock, so the caller can read it while new blocks arrive.
std::map<uint32_t, std::vector<RenderPoint>> H264VideoPlayer::analysisTrails() const
{
    std::lock_guard<std::mutex> g(m_analysisLock);
    return m_trails;
}

size_t H264VideoPlayer::analysisBoxCount() const
{
    std::lock_guard<std::mutex> g(m_analysisLock);
    return m_boxes.size();
}

size_t H264VideoPlayer::analysisRuleCount() const
{
    std::lock_guard<std::mutex> g(m_analysisLock);
    return m_rules.size();
}
