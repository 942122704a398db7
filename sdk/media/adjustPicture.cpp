// The luma and chroma tables of the picture adjustment.
#include "media/adjustPicture.h"

#include <cmath>

namespace {

int clamp255(int64_t v)
{
    return v < 0 ? 0 : v > 255 ? 255 : int(v);
}

} // namespace

void adjustPicture(const PictureAdjustParams &p, const PicturePlane src[3], const PicturePlane dst[3])
{
    const int b = int(std::trunc((p.brightness - 1.0) * 255.0));
    uint8_t luma[256];
    int s;
    if (p.mode == 1) {
        for (int v = 0; v < 256; ++v)
            luma[v] = v < b ? 0 : 255;
        s = 0;
    } else {
        uint8_t gamma[256];
        for (int i = 0; i < 256; ++i)
            gamma[i] = uint8_t(clamp255(int64_t(std::trunc(std::pow(i / 255.0, 1.0 / p.gamma) * 255.0))));
        const int c = int(std::trunc(p.contrast * 255.0));
        for (int j = 0; j < 256; ++j)
            luma[j] = gamma[clamp255(int64_t(j) * c / 256 + b - c / 2 + 128)];
        s = int(std::trunc(p.saturation * 256.0));
    }
    const PicturePlane &sy = src[0], &dy = dst[0];
    for (int r = 0; r < sy.rows && r < dy.rows; ++r) {
        const uint8_t *in = sy.data + int64_t(r) * sy.stride;
        uint8_t *out = dy.data + int64_t(r) * dy.stride;
        for (int x = 0; x < sy.columns && x < dy.columns; ++x)
            out[x] = luma[in[x]];
    }
    const float theta = float(p.hue * M_PI / 180.0);
    const int e = int(std::trunc(std::cos(theta) * 256));
    const int l = int(std::trunc(std::sin(theta) * 256));
    const int h = int(std::trunc((std::cos(theta) + std::sin(theta)) * 32768));
    const int m = int(std::trunc((std::cos(theta) - std::sin(theta)) * 32768));
    const PicturePlane &sv = src[1], &su = src[2], &dv = dst[1], &du = dst[2];
    for (int r = 0; r < su.rows && r < du.rows; ++r) {
        const uint8_t *inU = su.data + int64_t(r) * su.stride;
        const uint8_t *inV = sv.data + int64_t(r) * sv.stride;
        uint8_t *outU = du.data + int64_t(r) * du.stride;
        uint8_t *outV = dv.data + int64_t(r) * dv.stride;
        for (int x = 0; x < su.columns && x < du.columns; ++x) {
            const int U = inU[x], V = inV[x];
            int nv = ((s * ((U * l + V * e - h) >> 8)) >> 8) + 128;
            int nu = ((s * ((U * e - V * l - m) >> 8)) >> 8) + 128;
            if (s > 256) {
                nv = clamp255(nv);
                nu = clamp255(nu);
            }
            outV[x] = uint8_t(nv);
            outU[x] = uint8_t(nu);
        }
    }
}
