#include "ui/window_host.h"

#include "screens/accessibility.h"
#include "screens/keyboard.h"
#include "ui/backgrounds.h"
#include "ui/document_box.h"

#include <algorithm>

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace ui {
namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Font sizes are set in pixels at 96 dots per inch, as the windows were laid out, so that a
// caption fits its twips box whatever the display's reported resolution.
QFont fontOf(const screens::Font& f) {
    QFont font(f.family == "Arial" ? QStringLiteral("Arial") : QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(f.points * 96.0 / 72.0 + 0.5));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

QColor colourOf(screens::Colour c) {
    return QColor::fromRgb(static_cast<QRgb>(c));
}

void applyColours(QWidget* w, const screens::ControlDef& c) {
    QPalette pal = w->palette();
    if (c.ink != screens::kSystemColour) {
        pal.setColor(QPalette::WindowText, colourOf(c.ink));
        pal.setColor(QPalette::Text, colourOf(c.ink));
        pal.setColor(QPalette::ButtonText, colourOf(c.ink));
    }
    if (c.paper != screens::kSystemColour) {
        pal.setColor(QPalette::Window, colourOf(c.paper));
        pal.setColor(QPalette::Base, colourOf(c.paper));
        pal.setColor(QPalette::Button, colourOf(c.paper));
        w->setAutoFillBackground(true);
    }
    w->setPalette(pal);
}

// The room a text takes in a label: on one line, its width (and no height, as a line is not cut
// short); wrapped, its lines' width and height.
QSize roomTaken(const QLabel* l, const QString& text) {
    const QFontMetrics metrics(l->font());
    if (!l->wordWrap())
        return {metrics.horizontalAdvance(text), 0};
    return metrics.boundingRect(l->contentsRect(), static_cast<int>(l->alignment()) | Qt::TextWordWrap, text)
        .size();
}

// Whether a text runs past the sides of the label that shows it: a figure on one line, or a word
// that no line break can part.
bool widerThanBox(const QLabel* l, const QString& text) {
    return roomTaken(l, text).width() > l->contentsRect().width();
}

// A text wider than its label shows its start, whatever side the label aligns to: centred it would
// show its middle, aligned right its tail ("53.3666562565053" read as "2565053").
void showStartWhenTooWide(QLabel* l, const screens::ControlDef& c, const QString& text) {
    const Qt::Alignment table = alignmentOf(c);
    const Qt::Alignment shown =
        widerThanBox(l, text) ? Qt::AlignLeft | (table & Qt::AlignVertical_Mask) : table;
    if (l->alignment() != shown)
        l->setAlignment(shown);
}

// Whether a text is wider (or, wrapped, taller) than the box that shows it.
bool cutOff(const QLabel* l, const QString& text) {
    const QSize needed = roomTaken(l, text);
    const QRect box = l->contentsRect();
    return needed.width() > box.width() || needed.height() > box.height();
}

bool cutOff(const QLineEdit* e, const QString& text) {
    constexpr int kFrameAndMargins = 8; // the style's frame and the edit's own text margins
    return QFontMetrics(e->font()).horizontalAdvance(text) > e->width() - kFrameAndMargins;
}

// A figure too long for its box is cut off on screen; the whole text then stands in the tooltip.
template <typename Box> void showWholeTextWhenCutOff(Box* box, const QString& text) {
    const QString tip = cutOff(box, text) ? text : QString();
    if (box->toolTip() != tip)
        box->setToolTip(tip);
}

// A field cut at its length limit can end inside a character the toolkit writes as two UTF-16 units.
// Half a character has no UTF-8 form, so the window state could not hold what the field shows: it
// is dropped from both.
QString withoutHalfCharacters(const QString& t) {
    QString whole;
    whole.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
            whole += c;
            whole += t[++i];
        } else if (!c.isSurrogate()) {
            whole += c;
        }
    }
    return whole;
}

// Leaving a field by Tab or a click, the user sees the start of a text too long for it, as after an
// action wrote it; a message box or a popup taking the keyboard for a moment leaves it as it is.
bool showsStartAfter(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// Return and the keypad's Enter, as a plain key press (not held down).
bool isReturn(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A text too long for its box shows its start, not its tail where the cursor was left.
void showStartWhenCutOff(QLineEdit* e) {
    if (cutOff(e, e->text()))
        e->home(false);
}

// A text box that shows the start of a text too long for it whenever the user is not at work in it.
class FieldBox : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        if (showsStartAfter(e->reason()))
            showStartWhenCutOff(this);
    }
};

// A command button whose caption wraps onto as many lines as its box needs, as long captions
// ("Read operational manual", "Rectangular trenches") do on these windows.
class WrappingButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    // Return presses a focused button, as Space does.
    void keyPressEvent(QKeyEvent* e) override {
        if (isReturn(e)) {
            e->accept();
            if (!e->isAutoRepeat())
                click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }

    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(rect().adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

// An editable drop-down list that never changes its text unless the user types or picks an entry:
// no completion (the toolkit's completes case-insensitively and rewrites "trenching" as
// "Trenching"), Return never picks an entry, and the mouse wheel passing over it leaves it alone.
class ListBox : public QComboBox {
  public:
    ListBox(std::function<void()> returned, QWidget* parent)
        : QComboBox(parent), returned_(std::move(returned)) {
        setEditable(true);
        setCompleter(nullptr);
        setInsertPolicy(QComboBox::NoInsert);
        setDuplicatesEnabled(true);
    }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (isReturn(e)) {
            e->accept();
            if (!e->isAutoRepeat())
                returned_();
            return;
        }
        QComboBox::keyPressEvent(e);
    }
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
    void focusOutEvent(QFocusEvent* e) override {
        QComboBox::focusOutEvent(e);
        if (lineEdit() && showsStartAfter(e->reason()))
            showStartWhenCutOff(lineEdit());
    }

  private:
    std::function<void()> returned_;
};

// A picture box, or the client area (kWholeWindow): its own colour, then its background picture,
// under the controls it holds.
class Picture : public QWidget {
  public:
    Picture(screens::WindowId window, int id, QWidget* parent = nullptr)
        : QWidget(parent), window_(window), id_(id) {
        setAutoFillBackground(true); // a panel hides what lies under it
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(1.0 / 15.0, 1.0 / 15.0);
        paintBackground(p, window_, id_, QSizeF(width() * 15.0, height() * 15.0));
    }

  private:
    screens::WindowId window_;
    int id_; // the panel's control in its window's table, or kWholeWindow
};

// A figure the user may want elsewhere: a value label with a name, on screen.
bool isFigure(const screens::ControlDef& c) {
    return c.kind == screens::Kind::Label && !c.caption.empty() && !c.stateOnly;
}

// Until the window manager has framed a new window, a frame like the usual ones: a title bar and
// thin edges; a window without a frame has none.
QMargins assumedFrame(const QWidget* w) {
    if (w->windowFlags() & Qt::FramelessWindowHint)
        return {};
    constexpr int kEdge = 4;
    return {kEdge, w->style()->pixelMetric(QStyle::PM_TitleBarHeight) + kEdge, kEdge, kEdge};
}

// When, after it is first shown, a window looks again at the frame the window manager gave it.
constexpr int kFramingChecksMs[] = {0, 100, 300, 800};

} // namespace

Qt::Alignment alignmentOf(const screens::ControlDef& c) {
    const Qt::Alignment vertical = c.place.height <= 495 ? Qt::AlignVCenter : Qt::AlignTop;
    switch (c.align) {
    case screens::Align::Centre: return Qt::AlignHCenter | vertical;
    case screens::Align::Right: return Qt::AlignRight | vertical;
    case screens::Align::Left: break;
    }
    return Qt::AlignLeft | vertical;
}

QSize clientAreaOf(const screens::WindowDef& def) {
    // Where each control's box starts in the window, and the part of it that its panels show.
    std::vector<QPoint> origin(def.controls.size());
    std::vector<QRect> shown(def.controls.size());
    int right = px(def.clientWidth);
    int bottom = px(def.clientHeight);
    for (std::size_t i = 0; i < def.controls.size(); ++i) {
        const screens::ControlDef& c = def.controls[i];
        QRect box(px(c.place.left), px(c.place.top), px(c.place.width), px(c.place.height));
        if (c.parent != screens::kOnWindow) {
            const auto panel = static_cast<std::size_t>(c.parent);
            box = box.translated(origin[panel]) & shown[panel];
        }
        origin[i] = QPoint(px(c.place.left), px(c.place.top)) +
                    (c.parent == screens::kOnWindow ? QPoint() : origin[static_cast<std::size_t>(c.parent)]);
        shown[i] = c.stateOnly ? QRect() : box;
        if (!shown[i].isEmpty()) {
            right = std::max(right, shown[i].x() + shown[i].width());
            bottom = std::max(bottom, shown[i].y() + shown[i].height());
        }
    }
    return {right, bottom};
}

QSize openingSize(QSize clientArea, QSize room, int bar) {
    // A scroll bar along one side takes room from the other, which may then have to scroll too.
    bool scrollsAcross = false;
    bool scrollsDown = false;
    for (int pass = 0; pass < 2; ++pass) {
        scrollsDown = clientArea.height() + (scrollsAcross ? bar : 0) > room.height();
        scrollsAcross = clientArea.width() + (scrollsDown ? bar : 0) > room.width();
    }
    const QSize withBars(clientArea.width() + (scrollsDown ? bar : 0),
                         clientArea.height() + (scrollsAcross ? bar : 0));
    return withBars.boundedTo(room);
}

QRect fittedClient(QRect wanted, QMargins frame, QRect available) {
    QRect outer = wanted.marginsAdded(frame);
    outer.moveLeft(std::max(available.left(), std::min(outer.left(), available.right() + 1 - outer.width())));
    outer.moveTop(std::max(available.top(), std::min(outer.top(), available.bottom() + 1 - outer.height())));
    return (outer & available).marginsRemoved(frame);
}

WindowHost::WindowHost(const screens::WindowState& state, Pressed pressed, Typed typed, Closed closed)
    : def_(state.def()), pressed_(std::move(pressed)), typed_(std::move(typed)), closed_(std::move(closed)) {
    setObjectName(qs(def_.ident));
    setWindowTitle(qs(def_.caption));
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (def_.frame == screens::Frame::FixedDialog)
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAutoFillBackground(true);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus); // Tab goes through the controls only
    scroll_->setWidgetResizable(true);    // a window larger than its client area paints all of it
    client_ = new Picture(def_.id, kWholeWindow);
    client_->setObjectName(QStringLiteral("clientArea"));
    scroll_->setWidget(client_);
    // The window paints its own colour under the client area, as a window with no scroll area does:
    // nothing between them fills a background, so the window itself is painted, and seen to be.
    client_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);

    widgets_.resize(def_.controls.size(), nullptr);
    for (std::size_t id = 0; id < def_.controls.size(); ++id) {
        const screens::ControlDef& c = def_.controls[id];
        if (c.stateOnly)
            continue;
        QWidget* parent =
            c.parent == screens::kOnWindow ? client_ : widgets_.at(static_cast<std::size_t>(c.parent));
        widgets_[id] = build(c, static_cast<int>(id), parent);
    }
    followTabOrder();
    placeWindow();
}

QWidget* WindowHost::build(const screens::ControlDef& c, int id, QWidget* parent) {
    QWidget* w = nullptr;
    switch (c.kind) {
    case screens::Kind::Label: {
        auto* l = new QLabel(parent);
        l->setAlignment(alignmentOf(c));
        l->setWordWrap(c.wrap);
        l->setTextFormat(Qt::PlainText);
        // Figures can be selected with the mouse and copied; a click, not Tab, takes the keyboard there.
        if (isFigure(c))
            l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        w = l;
        break;
    }
    case screens::Kind::Field: {
        auto* e = new FieldBox(parent);
        connect(e, &QLineEdit::textEdited, this, [this, id, e](const QString& t) {
            if (syncing_)
                return;
            const QString whole = withoutHalfCharacters(t);
            if (whole != t)
                e->setText(whole);
            typed_(id, whole.toStdString());
        });
        connect(e, &QLineEdit::returnPressed, this, [this, id] { returnIn(id); });
        connect(e, &QLineEdit::textChanged, e, [e](const QString& t) { showWholeTextWhenCutOff(e, t); });
        w = e;
        break;
    }
    case screens::Kind::List: {
        auto* b = new ListBox([this, id] { returnIn(id); }, parent);
        connect(b, &QComboBox::editTextChanged, this, [this, id, b](const QString& t) {
            if (syncing_)
                return;
            const QString whole = withoutHalfCharacters(t);
            if (whole != t) {
                syncing_ = true;
                b->setEditText(whole);
                syncing_ = false;
            }
            typed_(id, whole.toStdString());
        });
        w = b;
        break;
    }
    case screens::Kind::Button: {
        auto* b = new WrappingButton(qs(c.text), parent);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, id] { pressed_(id); });
        w = b;
        break;
    }
    case screens::Kind::Panel: w = new Picture(def_.id, id, parent); break;
    case screens::Kind::Document: w = new DocumentBox(qs(c.text), parent); break;
    }
    w->setObjectName(qs(screens::displayName(c.ident)));
    // The captions are painted in the panels' pictures; a screen reader gets the name from the table.
    if (const std::string name = screens::accessibleName(c); !name.empty())
        w->setAccessibleName(qs(name));
    w->setGeometry(px(c.place.left), px(c.place.top), px(c.place.width), px(c.place.height));
    w->setFont(fontOf(c.font));
    applyColours(w, c);
    return w;
}

// Tab goes through the controls in the window's reading order, not in the order they were made.
void WindowHost::followTabOrder() {
    const std::vector<int> order = screens::tabOrder(def_);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(widget(order[i - 1]), widget(order[i]));
}

// The whole client area when the screen has room for it; else what fits, and the rest scrolls.
void WindowHost::placeWindow() {
    const QSize whole = clientAreaOf(def_);
    client_->setMinimumSize(whole);
    fitToScreen();
    if (def_.frame != screens::Frame::FixedDialog)
        return;
    if (size() == whole) {
        setFixedSize(whole);
        return;
    }
    // A window without a frame that the screen cannot hold gets a size grip between its scroll bars.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setCornerWidget(new QSizeGrip(scroll_));
    fitToScreen();
}

QMargins WindowHost::frame() const {
    // A window without a frame has none, whatever the window system reads around it: under a window
    // manager its frame margins can read as nonsense that would make its outer rectangle empty.
    if (windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins framed(inner.left() - outer.left(), inner.top() - outer.top(),
                          outer.right() - inner.right(), outer.bottom() - inner.bottom());
    return framed.isNull() ? assumedFrame(this) : framed;
}

// Opens the window at its size and place, as far as the screen's available area holds them.
void WindowHost::fitToScreen() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect available = s->availableGeometry();
    const QMargins f = frame();
    const bool alwaysScrolls = scroll_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    // A menu bar takes its height above the client area, out of the room the screen has for it.
    const QSize menu(0, menuBar_ ? menuBar_->sizeHint().height() : 0);
    const QSize room = available.size().shrunkBy(f) - menu;
    const QSize size = (alwaysScrolls ? (client_->minimumSize() + QSize(bar, bar)).boundedTo(room)
                                      : openingSize(client_->minimumSize(), room, bar)) +
                       menu;
    QRect wanted(geometry().topLeft(), size);
    const bool placed = def_.centred || def_.clientLeft >= 0;
    if (def_.centred)
        wanted.moveCenter(available.center());
    else if (def_.clientLeft >= 0)
        wanted.moveTopLeft(QPoint(px(def_.clientLeft), px(def_.clientTop)));
    const QRect fitted = fittedClient(wanted, f, available);
    if (placed || isVisible()) {
        if (fitted != geometry())
            setGeometry(fitted);
    } else {
        resize(fitted.size()); // the window system chooses the place
    }
}

bool WindowHost::event(QEvent* e) {
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::Show && !framed_) {
        // The window manager frames and places a new window a moment after it is shown: the window
        // fits itself again to the frame it gets, before the user takes it in hand.
        framed_ = true;
        for (int ms : kFramingChecksMs)
            QTimer::singleShot(ms, this, &WindowHost::fitToScreen);
    }
    return handled;
}

void WindowHost::setMenuBar(QMenuBar* bar) {
    menuBar_ = bar;
    layout()->setMenuBar(bar);
    fitToScreen();
}

void WindowHost::bringIntoView(int control) {
    if (QWidget* w = widget(control))
        scroll_->ensureWidgetVisible(w, 0, 0);
}

void WindowHost::sync(const screens::WindowState& state) {
    keepFocusOffHiddenControls(state);
    syncing_ = true;
    for (int id = 0; id < state.size(); ++id) {
        QWidget* w = widget(id);
        if (!w)
            continue; // kept out of sight
        const screens::ControlState& s = state[id];
        const QString text = QString::fromStdString(s.text);
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text() != text) {
                l->setText(text);
                showStartWhenTooWide(l, state.control(id), text);
            }
            showWholeTextWhenCutOff(l, text);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->text() != text) {
                e->setText(text);
                showStartWhenCutOff(e); // an action's figure shows its start, not its tail
            }
        } else if (auto* b = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (const std::string& i : s.items)
                items << QString::fromStdString(i);
            QStringList shown;
            for (int i = 0; i < b->count(); ++i)
                shown << b->itemText(i);
            if (shown != items) {
                b->clear();
                b->addItems(items);
            }
            if (b->currentText() != text) {
                // A text that is no entry leaves no entry current, so opening the list does not
                // offer one as if it were chosen.
                if (b->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
                    b->setCurrentIndex(-1);
                b->setEditText(text);
                if (b->lineEdit())
                    showStartWhenCutOff(b->lineEdit());
            }
        } else if (auto* p = qobject_cast<QPushButton*>(w)) {
            if (p->text() != text)
                p->setText(text);
        }
        if (w->isHidden() == s.shown)
            w->setVisible(s.shown);
        if (const QString about = QString::fromStdString(screens::accessibleDescription(state, id));
            w->accessibleDescription() != about)
            w->setAccessibleDescription(about);
    }
    syncing_ = false;
}

void WindowHost::focusControl(int control) {
    if (control < 0 || control >= static_cast<int>(widgets_.size()))
        return;
    QWidget* w = widget(control);
    if (!w || !w->isVisibleTo(this))
        return;
    scroll_->ensureWidgetVisible(w, 0, 0);
    w->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    else if (auto* b = qobject_cast<QComboBox*>(w); b && b->lineEdit())
        b->lineEdit()->selectAll();
}

int WindowHost::controlHolding(const QWidget* w) const {
    for (; w && w != this; w = w->parentWidget()) {
        if (w == client_)
            break;
        const auto at = std::find(widgets_.begin(), widgets_.end(), w);
        if (at != widgets_.end())
            return static_cast<int>(at - widgets_.begin());
    }
    return -1;
}

void WindowHost::keepFocusOffHiddenControls(const screens::WindowState& state) {
    const int focused = controlHolding(focusWidget());
    if (focused >= 0 && !state.onScreen(focused))
        setFocus(Qt::OtherFocusReason);
}

void WindowHost::returnIn(int control) {
    if (returned_ && !syncing_)
        returned_(control);
}

void WindowHost::closeEvent(QCloseEvent* event) {
    event->ignore(); // the session decides; the host is removed when it follows the session
    closed_();
}

} // namespace ui
