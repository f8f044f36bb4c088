#include "ScalableIcon.h"

// One unit is one pixel of the 32 × 32 image, whose pixel n covers n … n + 1 here. The
// image's stem is 3 pixels wide beside a ring 22 pixels across and so sits half a pixel
// right of the ring's centre; drawn smoothly, it is centred on the ring. The ring is
// painted after the stem so that it crosses the stem at its top and bottom.
QByteArray ScalableIconDrawing()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32">
  <title>Brinell</title>
  <rect x="0" y="0" width="32" height="32" rx="2" fill="#ffffff"/>
  <g fill="#0000ff">
    <rect x="5" y="1" width="22" height="2"/>
    <rect x="14.5" y="3" width="3" height="24"/>
  </g>
  <circle cx="16" cy="15" r="10" fill="none" stroke="#ff0000" stroke-width="2"/>
  <g fill="#0000ff">
    <rect x="5" y="27" width="22" height="2"/>
    <path d="M1 21H3V30H29V21H31V30.5A1.5 1.5 0 0 1 29.5 32H2.5A1.5 1.5 0 0 1 1 30.5Z"/>
  </g>
</svg>
)";
}
