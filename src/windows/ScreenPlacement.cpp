#include "windows/ScreenPlacement.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

xcb_connection_t* XConnection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPointer<Reply> Owned(Reply* reply)
{
    return {reply, &std::free};
}

// An atom of the window system by name, asked of the X server once for the run.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name)
{
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether a window manager runs, one that frames windows and says so on the root
// window. It is asked once: a desktop's window manager runs before the program starts.
bool WindowManagerRuns(xcb_connection_t* connection)
{
    static const bool runs = [connection] {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
        const auto property = Owned(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, screen->root, check, XCB_ATOM_WINDOW, 0, 1),
            nullptr));
        return property && xcb_get_property_value_length(property.get()) == 4;
    }();
    return runs;
}

// The window manager's frame as it announces it on the window (left, right, top,
// bottom); none when no window manager has framed it, which is known without asking
// the X server again when none runs.
QMargins FrameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    if (!WindowManagerRuns(connection))
        return {};
    static const xcb_atom_t frameExtents = Atom(connection, "_NET_FRAME_EXTENTS");
    const auto property = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, frameExtents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 16)
        return {};
    const auto* extents = static_cast<const quint32*>(xcb_get_property_value(property.get()));
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

// The size hints as the placing needs them. Qt asks the window manager to size the
// window in steps of one scaled pixel, two screen pixels at 1.5, which would round
// the outer size: the steps are dropped. And once a window has been shown Qt asks for
// its position to be taken as the window's own rather than its frame's: the hints are
// set to place the frame.
void HintFramePlacing(xcb_connection_t* connection, xcb_window_t window)
{
    constexpr quint32 ResizeStepsGiven = 1u << 6; // PResizeInc
    constexpr quint32 GravityGiven = 1u << 9;     // PWinGravity
    constexpr int Count = 18;                     // flags, then 17 fields
    constexpr int Gravity = 17;
    const auto hints = Owned(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS,
                                                XCB_ATOM_WM_SIZE_HINTS, 0, Count),
                               nullptr));
    if (!hints || hints->format != 32 || xcb_get_property_value_length(hints.get()) != 4 * Count)
        return;
    auto* values = static_cast<quint32*>(xcb_get_property_value(hints.get()));
    values[0] = (values[0] & ~ResizeStepsGiven) | GravityGiven;
    values[Gravity] = XCB_GRAVITY_NORTH_WEST;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, Count, values);
}

QRect ScaledDown(const QRect& pixels, qreal ratio)
{
    return {QPoint(qRound(pixels.x() / ratio), qRound(pixels.y() / ratio)),
            QSize(qRound(pixels.width() / ratio), qRound(pixels.height() / ratio))};
}

QRect ScaledUp(const QRect& scaled, qreal ratio)
{
    return {QPoint(qRound(scaled.x() * ratio), qRound(scaled.y() * ratio)),
            QSize(qRound(scaled.width() * ratio), qRound(scaled.height() * ratio))};
}

} // namespace

QMargins FrameOnScreen(const QWidget* window)
{
    if (xcb_connection_t* connection = XConnection())
        return FrameExtents(connection, xcb_window_t(window->winId()));
    const qreal ratio = window->devicePixelRatioF();
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(qRound((client.left() - frame.left()) * ratio),
                    qRound((client.top() - frame.top()) * ratio),
                    qRound((frame.right() - client.right()) * ratio),
                    qRound((frame.bottom() - client.bottom()) * ratio));
}

// The window asks to be placed with its frame's top-left corner at the given place;
// the window manager puts the frame there and the window inside it.
void PlaceOuterFrame(QWidget* window, const QRect& outerFrame, const QMargins& frame)
{
    const QSize client = outerFrame.size().shrunkBy(frame);
    xcb_connection_t* connection = XConnection();
    if (!connection) {
        const qreal ratio = window->devicePixelRatioF();
        const QRect scaled = ScaledDown(QRect(outerFrame.topLeft(), client), ratio);
        window->resize(scaled.size());
        window->move(scaled.topLeft());
        return;
    }
    HintFramePlacing(connection, xcb_window_t(window->winId()));
    const quint32 values[] = {quint32(outerFrame.x()), quint32(outerFrame.y()),
                              quint32(client.width()), quint32(client.height())};
    xcb_configure_window(connection, xcb_window_t(window->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(connection);
}

QRect OuterFrameOnScreen(const QWidget* window)
{
    // Where X cannot tell, the toolkit's own, rounded account of the frame serves.
    const QRect frameByTheToolkit = ScaledUp(window->frameGeometry(), window->devicePixelRatioF());
    xcb_connection_t* connection = XConnection();
    if (!connection)
        return frameByTheToolkit;
    const auto client = xcb_window_t(window->winId());
    const auto geometry =
        Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, client), nullptr));
    if (!geometry)
        return frameByTheToolkit;
    const auto root = Owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, client, geometry->root, 0, 0), nullptr));
    if (!root)
        return frameByTheToolkit;
    const QRect inside(root->dst_x, root->dst_y, geometry->width, geometry->height);
    return inside.marginsAdded(FrameExtents(connection, client));
}
