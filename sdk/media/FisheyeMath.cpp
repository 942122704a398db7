// Kernel choice, parameter checks and map kernel arguments of the fisheye.
#include "media/FisheyeMath.h"

#include "base/DebugPrint.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Decides which map kernel a region needs, tests whether its view is acceptable, and converts lens
// and region into the numbers a MapJob carries. checkParam and prepareMapJob share subPlane and
// wallAngles, so the view that is tested is the view that is built. Geometry is computed in double
// and narrowed to float when stored in the job. The functions keep no state between calls.
constexpr double kPi = 3.14159265358979323846;
// These limits lie a hair outside 0 and pi, so a wall view that just touches a limit is not
// refused over rounding.
constexpr double kEpsilon = -2.220446e-16;
constexpr double kUpper = 3.1415927;

// Distance from the centre grows linearly with the angle, and 90 degrees reaches the rim: radius
// 900 gives about 573 pixels per radian, and 573 x pi / 2 is 900 again.
double pixelsPerRadian(const FisheyeLens &lens)
{
    return lens.radius * 2 * 0.31830987;
}

// The PTZ view's plane: top-left corner and the steps per column and row.
struct SubPlane
{
    double tl[3], du[3], dv[3];
};

// Places a flat view at distance R along the aim direction. Zoom 1 is 90 degrees wide: tan(alpha /
// 2) is 1, so R = 960 and W = 640 give a step m of 3. tl is offset by half a view, so column W / 2
// of row H / 2 looks straight at the aim point.
SubPlane subPlane(const FisheyeLens &lens, const DewarpRegion &r)
{
    const double R = lens.radius, W = r.outWidth, H = r.outHeight;
    const double alpha = r.zoom * kPi / 2;
    const double phi = std::atan2(double(r.aimX - lens.centreX), double(r.aimY - lens.centreY));
    const double e = std::hypot(double(r.aimX - lens.centreX), double(r.aimY - lens.centreY));
    const double theta0 = e / R * kPi / 2;
    const double m = 2 * std::tan(alpha / 2) * R / W;
    SubPlane p;
    p.du[0] = m * std::sin(phi), p.du[1] = -m * std::cos(phi), p.du[2] = 0;
    p.dv[0] = -m * std::cos(theta0) * std::cos(phi), p.dv[1] = -m * std::cos(theta0) * std::sin(phi);
    p.dv[2] = m * std::sin(theta0);
    const double dir[3] = {std::sin(theta0) * std::cos(phi), std::sin(theta0) * std::sin(phi), std::cos(theta0)};
    for (int i = 0; i < 3; ++i)
        p.tl[i] = W / 2 * p.du[i] + H / 2 * p.dv[i] + R * dir[i];
    return p;
}

// The wall view's angles: horizontal and vertical view angle, start angles.
struct WallAngles
{
    double a, b, phi0, theta0;
};

// An aim at the lens centre gives phi0 = theta0 = pi / 2. At zoom 1 a PTZ view then spans pi / 4
// to 3 pi / 4 horizontally, other modes 0 to pi. dy is flipped because picture rows count
// downwards.
WallAngles wallAngles(const FisheyeLens &lens, const DewarpRegion &r)
{
    WallAngles w;
    w.a = (r.mode == DewarpPtz ? kPi / 2 : kPi) / r.zoom;
    w.b = w.a / r.outWidth * r.outHeight;
    const double dx = r.aimX - lens.centreX, dy = lens.centreY - r.aimY;
    const double az = std::atan2(dy, dx);
    const double t = std::hypot(dx, dy) / pixelsPerRadian(lens);
    const double ca = std::cos(az), st = std::sin(t), ct = std::cos(t);
    w.phi0 = std::acos(-ca * st / std::sqrt(ct * ct + ca * ca * st * st));
    w.theta0 = std::acos(std::sin(az) * st);
    return w;
}

} // namespace

void fisheyeDiag(const char *location, const char *format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The finished text goes through %s, so a percent sign in it is not read as a format again.
    // Messages are cut at 511 characters.
    printError(location, "%s", text);
}

// The builder computes a column as out[0] * (width - 1) + out[2] * x, and rows alike, so the
// second table row mirrors both axes, a half turn. Flags other than 1 select the first.
void rotationQuad(int flag, int32_t out[4])
{
    static const int32_t table[2][4] = {{0, 0, 1, 1}, {1, 1, -1, -1}};
    const int32_t *row = table[flag == 1 ? 1 : 0];
    for (int i = 0; i < 4; ++i)
        out[i] = row[i];
}

// The order of the tests matters: a plain fisheye region passes whatever the mount mode, while
// other modes need 0 to 2. Mount mode 0 sends PTZ and panorama alike to the wall kernel.
// KernelNone means no map is computed, -1 is an error.
int kernelFor(int mode, int mountMode)
{
    if (mode < 0 || mode > 3) {
        fisheyeDiag("Fisheye::buildMap", "%d is invaild dewarp mode!\n", mode);
        return -1;
    }
    if (mode == DewarpFisheye)
        return KernelNone;
    if (mountMode < 0 || mountMode > 2) {
        fisheyeDiag("Fisheye::buildMap", "%d is invaild mount mode!\n", mountMode);
        return -1;
    }
    if (mode == DewarpReserved)
        return KernelNone;
    if (mountMode == 0)
        return KernelWall;
    return mode == DewarpPanorama ? KernelPanorama : KernelSub;
}

int checkParam(const FisheyeLens &lens, int mountMode, const DewarpRegion &r)
{
    if (r.mode == DewarpFisheye)
        return 0;
    const bool angled = (mountMode == 0 && r.mode >= 1 && r.mode <= 3) ||
                        ((mountMode == 1 || mountMode == 2) && r.mode == DewarpPtz);
    // An empty view or a zoom of 0 has no angles; refused like an aim outside the lens.
    if (angled && (r.outWidth <= 0 || r.outHeight <= 0 || !(r.zoom > 0))) {
        fisheyeDiag("Fisheye::checkParam", "invaild centre! [%d,%d]\n", r.aimX, r.aimY);
        return -1;
    }
    if ((mountMode == 1 || mountMode == 2) && r.mode == DewarpPtz) {
        const SubPlane p = subPlane(lens, r);
        double q[3];
        // This is the middle of the view's bottom edge, column W / 2 of row H. It has to fall
        // inside both the picture and the lens circle.
        for (int i = 0; i < 3; ++i)
            q[i] = p.tl[i] - r.outWidth / 2.0 * p.du[i] - double(r.outHeight) * p.dv[i];
        const double theta = std::atan2(std::hypot(q[0], q[1]), q[2]);
        const double phi = std::atan2(q[1], q[0]);
        const double f = pixelsPerRadian(lens);
        const double px = std::sin(phi) * f * theta + lens.centreX, py = std::cos(phi) * f * theta + lens.centreY;
        // Tested before the conversion to int64_t, which is undefined for values out of range. A
        // NaN, as a lens radius of 0 produces, fails the comparisons and is refused.
        bool inside = px > -2147483648.0 && px < 2147483648.0 && py > -2147483648.0 && py < 2147483648.0;
        if (inside) {
            const int64_t x = int64_t(px), y = int64_t(py);
            const int64_t ex = x - lens.centreX, ey = y - lens.centreY;
            inside = x >= 0 && y >= 0 && x < lens.width && y < lens.height &&
                     ex * ex + ey * ey <= int64_t(lens.radius) * lens.radius;
        }
        if (!inside) {
            fisheyeDiag("Fisheye::checkParam", "invaild centre! [%d,%d]\n", r.aimX, r.aimY);
            return -1;
        }
        return 0;
    }
    if (mountMode != 0 || r.mode < 1 || r.mode > 3)
        return 0;
    const WallAngles w = wallAngles(lens, r);
    const double phiS = w.phi0 - w.a / 2, thetaS = w.theta0 - w.b / 2;
    const char *text = nullptr;
    if (phiS < kEpsilon)
        text = "invaild centre.x! [%d,%d]\n";
    else if (thetaS < kEpsilon)
        text = "invaild centre.y! [%d,%d]\n";
    else if (phiS + w.a > kUpper || thetaS + w.b > kUpper)
        text = "invaild centre! [%d,%d]\n";
    if (text) {
        fisheyeDiag("Fisheye::checkParam", text, r.aimX, r.aimY);
        return -1;
    }
    return 0;
}

bool prepareMapJob(const FisheyeLens &lens, int mountMode, const DewarpRegion &r, int kernel, int mapWidth, int rotation,
                   MapJob *job)
{
    *job = MapJob();
    job->kernel = kernel;
    job->stride = mapWidth;
    job->centre[0] = float(lens.centreX), job->centre[1] = float(lens.centreY);
    job->f = float(pixelsPerRadian(lens));
    rotationQuad(rotation, job->k);
    const double R = lens.radius, W = r.outWidth, H = r.outHeight;
    switch (kernel) {
    case KernelPanorama: {
        // c is a tenth of the radius. With R = 900 it is 90, and H = 405 gives dp = 2, so at tilt
        // 1 the rows run from radius 90 to 898.
        const int c = int(R * 0.1);
        job->dt = float(r.zoom * 2 * kPi / W);
        job->dp = float((R - c) / H);
        // The first column looks right of the centre at pan 0 and left of it at pan 180.
        job->ptz[0] = float((r.pan / 180.0 + 0.5) * kPi);
        job->ptz[1] = float(r.tilt * c);
        job->ptz[2] = r.zoom;
        job->globalWidth = mapWidth, job->globalHeight = r.outHeight;
        return true;
    }
    case KernelSub: {
        const SubPlane p = subPlane(lens, r);
        for (int i = 0; i < 3; ++i)
            job->topLeft[i] = float(p.tl[i]), job->du[i] = float(p.du[i]), job->dv[i] = float(p.dv[i]);
        job->globalWidth = mapWidth, job->globalHeight = r.outHeight;
        return true;
    }
    case KernelWall: {
        (void)mountMode;
        const WallAngles w = wallAngles(lens, r);
        // The same limits as in checkParam, applied again so that no job is made for angles
        // outside them.
        if (w.phi0 - w.a / 2 < kEpsilon || w.theta0 - w.b / 2 < kEpsilon || w.phi0 + w.a / 2 > kUpper ||
            w.theta0 + w.b / 2 > kUpper)
            return false;
        job->topLeft[0] = float(w.phi0 - w.a / 2), job->topLeft[1] = float(w.theta0 - w.b / 2);
        // One step serves both axes because wallAngles derives b as a / W x H.
        job->d[0] = job->d[1] = float(w.a / W);
        job->globalWidth = r.outWidth, job->globalHeight = r.outHeight;
        return true;
    }
    default:
        return true;
    }
}
