// SPDX-License-Identifier: MIT
#include "platform/windows/FrameToCome.h"

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMoveEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long after the question an answer is waited for, and when it is read
// if nobody waits for it: well beyond what window managers take to answer.
constexpr auto AnswerTime = 50ms;
constexpr auto ReadAfter = 20ms;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply)
{
    return Reply<T>(reply, &std::free);
}

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t AtomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie)
{
    const auto reply = Own(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

struct Atoms {
    xcb_atom_t request = XCB_ATOM_NONE, extents = XCB_ATOM_NONE, supported = XCB_ATOM_NONE;
    xcb_atom_t state = XCB_ATOM_NONE, maximisedVert = XCB_ATOM_NONE, maximisedHorz = XCB_ATOM_NONE;
};

// Interned once: atoms live as long as the display.
const Atoms& AtomsOf(xcb_connection_t* connection)
{
    static const Atoms atoms = [connection] {
        const auto ask = [connection](const char* name) {
            return xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
        };
        // The questions go out together, the answers are read after.
        const auto request = ask("_NET_REQUEST_FRAME_EXTENTS");
        const auto extents = ask("_NET_FRAME_EXTENTS");
        const auto supported = ask("_NET_SUPPORTED");
        const auto state = ask("_NET_WM_STATE");
        const auto maximisedVert = ask("_NET_WM_STATE_MAXIMIZED_VERT");
        const auto maximisedHorz = ask("_NET_WM_STATE_MAXIMIZED_HORZ");
        return Atoms{AtomOf(connection, request),       AtomOf(connection, extents),
                     AtomOf(connection, supported),     AtomOf(connection, state),
                     AtomOf(connection, maximisedVert), AtomOf(connection, maximisedHorz)};
    }();
    return atoms;
}

bool Supports(xcb_connection_t* connection, xcb_window_t root, const Atoms& atoms)
{
    const auto reply = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atoms.supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* supported = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(supported, supported + count, atoms.request) != supported + count;
}

std::optional<QMargins> Extents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const auto reply = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // Left, right, top and bottom.
    const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

// The questions asked, by window, and the answers read so far.
struct Question {
    Clock::time_point asked;
    std::optional<QMargins> answer;
};

QHash<xcb_window_t, Question>& Questions()
{
    static QHash<xcb_window_t, Question> questions;
    return questions;
}

// The question asked for `window` on this display, if one was.
QHash<xcb_window_t, Question>::iterator QuestionOf(const QWidget* window)
{
    if (!Connection() || !window->testAttribute(Qt::WA_WState_Created))
        return Questions().end();
    return Questions().find(xcb_window_t(window->internalWinId()));
}

// Reads the answer in idle time, once the window manager has had time to
// give it, so that the showing need not ask for it.
void ReadAnswerLater(QWidget* window, xcb_window_t id)
{
    QTimer::singleShot(ReadAfter, window, [id] {
        const auto question = Questions().find(id);
        if (xcb_connection_t* connection = Connection(); connection && question != Questions().end())
            question->answer = Extents(connection, id, AtomsOf(connection).extents);
    });
}

// The window manager counts the screen's pixels, Qt the program's own at
// its scale, rounded as Qt rounds its frame margins.
QMargins InProgramPixels(const QWidget* window, QMargins frame)
{
    const qreal ratio = window->devicePixelRatioF();
    const auto scaled = [ratio](int side) { return qRound(side / ratio); };
    return QMargins(scaled(frame.left()), scaled(frame.top()), scaled(frame.right()), scaled(frame.bottom()));
}

// The window of a hidden widget, made as its first showing would make it.
// winId would also make it a native widget, and with it every other child
// of its owner.
struct WindowMaker : QWidget {
    static WId windowOf(QWidget* widget)
    {
        if (!widget->testAttribute(Qt::WA_WState_Created))
            (widget->*(&WindowMaker::create))(0, true, true);
        return widget->internalWinId();
    }
};

// Hands a frame the window manager tells after the window's latest move to
// the window's widget: a move to where the window stands makes Qt's widget
// take its window's frame afresh, and tells it of no move. It lives as long
// as the program's application object, which stops filtering with it.
class ToldFrames : public QObject, public QAbstractNativeEventFilter {
public:
    ToldFrames(QObject* application, xcb_atom_t extents) : QObject(application), extents_(extents) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->atom != extents_)
            return false;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (!window->handle() || xcb_window_t(window->winId()) != change->window)
                continue;
            // Qt's window reads the frame as it handles this event; the
            // widget takes it from there after. A window hidden meanwhile
            // keeps the frame it had (some window managers, icewm, take
            // theirs back as they unframe it).
            QMetaObject::invokeMethod(
                window,
                [window] {
                    if (!window->isVisible())
                        return;
                    QMoveEvent here(window->position(), window->position());
                    QCoreApplication::sendEvent(window, &here);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    xcb_atom_t extents_;
};

}  // namespace

void AskFrameAhead(QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window->isWindow() || window->isVisible())
        return;
    const auto id = xcb_window_t(WindowMaker::windowOf(window));
    if (!id)
        return;
    const Atoms& atoms = AtomsOf(connection);
    const auto where = Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!where || !atoms.request || !Supports(connection, where->root, atoms))
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atoms.request;
    xcb_send_event(connection, 0, where->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    Questions().insert(id, Question{Clock::now(), std::nullopt});
    ReadAnswerLater(window, id);
}

std::optional<QMargins> WaitForFrameAnswer(const QWidget* window)
{
    const auto asked = QuestionOf(window);
    if (asked == Questions().end())
        return std::nullopt;
    xcb_connection_t* connection = Connection();
    const xcb_window_t id = asked.key();
    const Question question = *asked;
    Questions().erase(asked);
    std::optional<QMargins> frame = question.answer;
    const Clock::time_point deadline = question.asked + AnswerTime;
    const xcb_atom_t extents = AtomsOf(connection).extents;
    if (!frame)
        frame = Extents(connection, id, extents);
    while (!frame && Clock::now() < deadline) {
        std::this_thread::sleep_for(100us);
        frame = Extents(connection, id, extents);
    }
    if (!frame)
        return std::nullopt;
    return InProgramPixels(window, *frame);
}

std::optional<QMargins> FrameAnsweredYet(const QWidget* window)
{
    const auto asked = QuestionOf(window);
    if (asked == Questions().end())
        return std::nullopt;
    if (!asked->answer) {
        xcb_connection_t* connection = Connection();
        asked->answer = Extents(connection, asked.key(), AtomsOf(connection).extents);
    }
    if (!asked->answer)
        return std::nullopt;
    return InProgramPixels(window, *asked->answer);
}

bool FrameAskedAhead(const QWidget* window)
{
    return QuestionOf(window) != Questions().end();
}

void FollowToldFrames()
{
    static QPointer<ToldFrames> following;
    xcb_connection_t* connection = Connection();
    if (following || !connection)
        return;
    following = new ToldFrames(qApp, AtomsOf(connection).extents);
    qApp->installNativeEventFilter(following);
}

std::optional<QMargins> FrameGiven(const QWidget* window, QMargins expected)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto id = xcb_window_t(window->internalWinId());
    const xcb_atom_t extents = AtomsOf(connection).extents;
    const Clock::time_point deadline = Clock::now() + AnswerTime;
    const auto told = [&] {
        const std::optional<QMargins> frame = Extents(connection, id, extents);
        return frame && !frame->isNull() ? frame : std::nullopt;
    };
    std::optional<QMargins> frame = told();
    while (!frame && !expected.isNull() && Clock::now() < deadline) {
        std::this_thread::sleep_for(100us);
        frame = told();
    }
    if (frame)
        return InProgramPixels(window, *frame);
    return expected.isNull() ? std::nullopt : std::optional<QMargins>(expected);
}

std::optional<QPoint> PlaceGiven(const QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto id = xcb_window_t(window->internalWinId());
    const auto where = Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!where)
        return std::nullopt;
    const auto corner = Own(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, where->root, 0, 0), nullptr));
    if (!corner)
        return std::nullopt;
    const qreal ratio = window->devicePixelRatioF();
    return QPoint(qRound(corner->dst_x / ratio), qRound(corner->dst_y / ratio));
}

bool WindowManagerTellsFrames(const QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window->testAttribute(Qt::WA_WState_Created))
        return false;
    const auto where = Own(xcb_get_geometry_reply(
        connection, xcb_get_geometry(connection, xcb_window_t(window->internalWinId())), nullptr));
    return where && Supports(connection, where->root, AtomsOf(connection));
}

bool MaximisedInADirection(const QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window->testAttribute(Qt::WA_WState_Created))
        return false;
    const Atoms& atoms = AtomsOf(connection);
    const auto reply =
        Own(xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, xcb_window_t(window->internalWinId()),
                                                    atoms.state, XCB_ATOM_ATOM, 0, 64),
                                   nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::any_of(states, states + count, [&atoms](xcb_atom_t state) {
        return state == atoms.maximisedVert || state == atoms.maximisedHorz;
    });
}

}  // namespace platform
