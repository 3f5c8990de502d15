// SPDX-License-Identifier: MIT
// A person at the program's windows, as a seeded stream of random input:
// clicks anywhere, typing and pasting of any text (or of nothing), keys and
// shortcuts, page switches, every window opened from the main window and
// closed again, resizing, maximising and scrolling where a window allows
// it, changes of the regional settings. The program's windows are the main window and the
// platform::ModalForm top-levels, so a window added later is driven too.
//
// Input goes where a person's would: to an open list or menu, else to the
// modal window that is up, else to the main window; now and then a click
// lands on a window that a modal one blocks. A window that runs a loop of
// its own (a modal window, a menu run by exec, a drag) is driven from inside
// that loop until it closes. The same seed sends the same events.
#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <random>

class QAction;
class QWindow;

namespace windowtesting {

// A text for the event log: short, every character readable.
QString LogText(const QString& text);

// An object's name, or its class where it has none.
QString Name(const QObject* object);

struct KeyPress;

class RandomPerson : public QObject {
public:
    RandomPerson(quint32 seed, int events, QWidget* mainWindow);
    ~RandomPerson() override;

    // The main window first, then the others by name.
    const QList<QWidget*>& windows() const { return windows_; }

    // Runs after every event; it reports what is wrong through fail().
    void setCheck(std::function<void()> check) { check_ = std::move(check); }

    // Sends the events, then closes whatever is still open. Call with the
    // main window shown.
    void run();

    // Stops the run; the first failure is kept, with the events before it.
    void fail(const QString& what);
    // A line for the event log that is not an event.
    void remember(const QString& line);

    int sent() const { return sent_; }
    QString failure() const { return failure_; }
    QString lastEvents() const;
    // Windows never shown during the run.
    QStringList notShown() const;
    QString summary() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool finished() const;
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T& pick(const QList<T>& list)
    {
        return list[below(int(list.size()))];
    }
    void note(const QString& what);
    QWidget* up() const;

    void drive(QWidget* level);
    void step();
    void act(QWidget* target);
    // A resizable window's size and the state it has it in.
    struct Measure {
        QSize size;
        Qt::WindowStates state;
    };
    QHash<QWidget*, Measure> resizableSizes() const;
    void checkResizableSizes(const QHash<QWidget*, Measure>& sizes);

    QString randomCharacter();
    QString randomText(int characters);
    QPoint randomPoint(QSize size);
    Qt::MouseButton randomButton();
    QWindow* keyWindow();
    QList<QWidget*> visibleWindows();
    void sendKey(QWindow* window, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers);
    void pressKey(const KeyPress& key);
    void type(const QString& text);
    void typeEntry(QWidget* target);
    void paste();
    void typeLongText();
    void compose(const QString& text);
    void click(QWindow* window, QPoint pos, Qt::MouseButton button, bool twice = false);
    void clickAnywhere(QWidget* target);
    void clickIn(QWidget* widget, Qt::MouseButton button);
    void clickNextButton(QWidget* from);
    void clickControl(QWidget* target);
    void switchPage(QWidget* target);
    void openOrClose(QWidget* target);
    void resize(QWidget* target);
    void wheel(QWidget* target);
    void drag(QWidget* target);
    void hover(QWidget* target);
    void changeLocale();
    void releaseMouse();
    void endUnknownLoop();

    std::mt19937 engine_;
    int total_;
    int sent_ = 0;
    bool trace_ = false;
    QByteArray savedLocale_;
    bool hadLocale_ = false;
    QString failure_;
    std::deque<QString> recent_;
    std::function<void()> check_;

    QWidget* mainWindow_;
    QList<QWidget*> windows_;
    QList<QAction*> menuActions_;
    qsizetype nextAction_ = 0;
    QList<QWidget*> driving_;
    QWidget* resized_ = nullptr;
    Qt::MouseButtons buttonsHeld_;

    QMap<QString, int> showings_;
    int restarts_ = 0;
};

}  // namespace windowtesting
