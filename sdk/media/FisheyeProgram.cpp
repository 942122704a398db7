// The map kernels: one int2 per work item, source position x 2048, turned by
// the rotation quadruple; NaN or out-of-range values become -1.
#include "media/FisheyeProgram.h"

const char *const kFisheyeProgram = R"CL(
typedef struct { int x; int y; } Point;
typedef struct { int w; int h; } Res;
typedef struct { int x; int y; int w; int h; } Rect;
typedef struct { float pan; float titl; float zoom; } Ptz;

int fixed1(float v)
{
    float s = v * 2048.0f;
    return (s > -2147483648.0f && s < 2147483648.0f) ? (int)s : -1;
}

int2 fixed2(float2 p)
{
    return (int2)(fixed1(p.x), fixed1(p.y));
}

__kernel void fisheye_panorama(__global int2 *vectex, int stride, float2 centre, float dt, float dp, Ptz ptz, int4 k)
{
    int x = get_global_id(0), y = get_global_id(1);
    int gw = get_global_size(0), gh = get_global_size(1);
    float theta = ptz.pan + dt * (float)x;
    float phi = ptz.titl + dp * (float)y;
    float2 pos = (float2)(sin(theta) * phi + centre.x, cos(theta) * phi + centre.y);
    vectex[(k.y * (gh - 1) + k.w * y) * stride + k.x * (gw - 1) + k.z * x] = fixed2(pos);
}

__kernel void fisheye_sub(__global int2 *vectex, int stride, float2 centre, float f, float4 top_left, float4 du,
                          float4 dv, int4 k)
{
    int x = get_global_id(0), y = get_global_id(1);
    int gw = get_global_size(0), gh = get_global_size(1);
    float px = top_left.x - (float)x * du.x - (float)y * dv.x;
    float py = top_left.y - (float)x * du.y - (float)y * dv.y;
    float pz = top_left.z - (float)x * du.z - (float)y * dv.z;
    float theta = atan2(hypot(px, py), pz);
    float phi = atan2(py, px);
    float r = f * theta;
    float2 pos = (float2)(sin(phi) * r + centre.x, cos(phi) * r + centre.y);
    vectex[(k.y * (gh - 1) + k.w * y) * stride + k.x * (gw - 1) + k.z * x] = fixed2(pos);
}

__kernel void fisheye_wall(__global int2 *vectex, int stride, float2 centre, float f, float2 top_left, float2 d,
                           int2 offset)
{
    int x = get_global_id(0), y = get_global_id(1);
    float phi = (float)x * d.x + top_left.x;
    float theta = (float)y * d.y + top_left.y;
    float st = sin(theta);
    float sx = -cos(phi) * st, sy = cos(theta), sz = sin(phi) * st;
    float phi2 = atan2(sy, sx);
    float r = f * acos(sz);
    float2 pos = (float2)(centre.x + cos(phi2) * r, centre.y - sin(phi2) * r);
    vectex[(y + offset.y) * stride + x + offset.x] = fixed2(pos);
}
)CL";
