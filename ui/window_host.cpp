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
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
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

// A label one line high centres its text on that line; a taller one starts at its top.
Qt::Alignment alignmentOf(const screens::ControlDef& c) {
    const Qt::Alignment vertical = c.place.height <= 495 ? Qt::AlignVCenter : Qt::AlignTop;
    switch (c.align) {
    case screens::Align::Centre: return Qt::AlignHCenter | vertical;
    case screens::Align::Right: return Qt::AlignRight | vertical;
    case screens::Align::Left: break;
    }
    return Qt::AlignLeft | vertical;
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

// Whether a text is wider (or, wrapped, taller) than the box that shows it.
bool cutOff(const QLabel* l, const QString& text) {
    const QRect box = l->contentsRect();
    const QFontMetrics metrics(l->font());
    if (!l->wordWrap())
        return metrics.horizontalAdvance(text) > box.width();
    const QRect needed = metrics.boundingRect(box, static_cast<int>(l->alignment()) | Qt::TextWordWrap, text);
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

// Return and the keypad's Enter, as a plain key press (not held down).
bool isReturn(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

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

  private:
    std::function<void()> returned_;
};

// A picture box: its own colour, then its background picture; it holds other controls.
class Panel : public QWidget {
  public:
    Panel(screens::WindowId window, int id, QWidget* parent) : QWidget(parent), window_(window), id_(id) {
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
    int id_; // the panel's control in its window's table
};

} // namespace

WindowHost::WindowHost(const screens::WindowState& state, Pressed pressed, Typed typed, Closed closed)
    : def_(state.def()), pressed_(std::move(pressed)), typed_(std::move(typed)), closed_(std::move(closed)) {
    setObjectName(qs(def_.ident));
    setWindowTitle(qs(def_.caption));
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (def_.frame == screens::Frame::FixedDialog)
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAutoFillBackground(true);

    widgets_.resize(def_.controls.size(), nullptr);
    for (std::size_t id = 0; id < def_.controls.size(); ++id) {
        const screens::ControlDef& c = def_.controls[id];
        QWidget* parent =
            c.parent == screens::kOnWindow ? this : widgets_.at(static_cast<std::size_t>(c.parent));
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
        w = l;
        break;
    }
    case screens::Kind::Field: {
        auto* e = new QLineEdit(parent);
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
    case screens::Kind::Panel: w = new Panel(def_.id, id, parent); break;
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

void WindowHost::placeWindow() {
    const QSize client(px(def_.clientWidth), px(def_.clientHeight));
    if (def_.frame == screens::Frame::FixedDialog) {
        setFixedSize(client);
    } else {
        // Never smaller than the client area, so no control is cut off and out of reach.
        setMinimumSize(client);
        resize(client);
    }
    if (def_.centred) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect r(QPoint(0, 0), client);
            r.moveCenter(screen->availableGeometry().center());
            move(r.topLeft());
        }
    } else if (def_.clientLeft >= 0) {
        setGeometry(px(def_.clientLeft), px(def_.clientTop), client.width(), client.height());
    }
}

void WindowHost::sync(const screens::WindowState& state) {
    keepFocusOffHiddenControls(state);
    syncing_ = true;
    for (int id = 0; id < state.size(); ++id) {
        QWidget* w = widget(id);
        const screens::ControlState& s = state[id];
        const QString text = QString::fromStdString(s.text);
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text() != text)
                l->setText(text);
            showWholeTextWhenCutOff(l, text);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->text() != text)
                e->setText(text);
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
    if (!w->isVisibleTo(this))
        return;
    w->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    else if (auto* b = qobject_cast<QComboBox*>(w); b && b->lineEdit())
        b->lineEdit()->selectAll();
}

int WindowHost::controlHolding(const QWidget* w) const {
    for (; w && w != this; w = w->parentWidget()) {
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

void WindowHost::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(1.0 / 15.0, 1.0 / 15.0);
    paintBackground(p, def_.id, kWholeWindow, QSizeF(width() * 15.0, height() * 15.0));
}

} // namespace ui
