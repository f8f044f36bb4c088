#pragma once

// Pictures shown whole-pixel sharp on a scaled display. Qt scales every drawing by
// the display's ratio, so at 1.25 a 1-pixel line would come out 1 device pixel here
// and 2 there, and a picture's grid lines with it. Here a picture is enlarged by
// repeating whole rows and columns, never blended, choosing which to repeat so that
// its thin lines all keep one width, and drawn on whole device pixels.

#include <QImage>

#include <vector>

class QPainter;

// How many device pixels each of `count` picture pixels along one axis takes at this
// ratio, in order. Every pixel takes the ratio rounded down or up, and each ends
// less than one device pixel from where exact scaling would end it; a pixel marked
// as a thin line takes the ratio rounded to the nearest whole number (1 at 1.25, 2 at
// 1.5, 1.75 and 2) wherever that keeps the bound. The whole ends on its exact end
// rounded, as Qt ends a widget of that size, wherever the last pixel that is not a
// thin line can take up the difference.
std::vector<int> DevicePixelCounts(const std::vector<bool>& thinLine, qreal ratio);

// How many device pixels a thin line takes across at this ratio: the ratio rounded,
// 1 at 1.25, 2 at 1.5, 1.75 and 2.
int DeviceLineWidth(qreal ratio);

// The picture enlarged for this ratio: each column repeated as DevicePixelCounts
// gives, a column being a thin line where at least an eighth of it stands out from
// both neighbours, darker or lighter than both; rows the same way. At ratio 1 the
// picture itself. The result carries the ratio as its device pixel ratio.
QImage ScaleSharply(const QImage& picture, qreal ratio);

// The device pixel ratio of what the painter paints on: the screen's for a widget
// painted on the screen, an image's for one rendered to that image.
qreal DeviceRatio(QPainter& painter);

// Draws a picture made in device pixels, carrying the painter's DeviceRatio,
// with its top-left corner on the device pixel nearest the painter's origin, one
// picture pixel per device pixel.
void DrawOnDevicePixels(QPainter& painter, const QImage& picture);
