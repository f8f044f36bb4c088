#pragma once

// The style of the material radio buttons: the application's own style, except that a
// radio button's click area is its whole rectangle, not only its circle and caption.
// The mouse and screen readers both go by that area.

class QStyle;

// One style for every such button, made at the first call and owned by the
// application object, so that it outlives the buttons.
QStyle* WholeAreaRadioStyle();
