#include "Controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIconEngine>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <unordered_map>

#include "CWinApp.h"
#include "ListOrder.h"
#include "QtBridge.h"
#include "ReadOnlyEditAccessible.h"
#include "Unicode.h"

namespace {

// The id of every control the layer made. It is asked for on every
// notification and every GetDlgItem, so it is kept apart from the widget's
// named properties, whose look-up walks the class's property names first.
// Never destroyed: a widget may outlive the program's static objects.
std::unordered_map<const QWidget*, int>& ControlIds() {
    static auto* ids = new std::unordered_map<const QWidget*, int>;
    return *ids;
}

int MulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

// A static's caption without the '&' that would mark an access key ("&&" is
// one '&'), unless SS_NOPREFIX asks for the text as it is.
QString StaticCaption(const QString& text, DWORD style) {
    if (style & SS_NOPREFIX) return text;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        else if (text[i] == u'&')
            continue;
        out += text[i];
    }
    return out;
}

QWidget* MakeButton(const ControlTemplate& t, QWidget* parent, const NotifySink& notify) {
    const QString caption = ToUnicode(t.text ? t.text : "");
    if ((t.style & BS_TYPEMASK) == BS_GROUPBOX) {
        auto* box = new QGroupBox(caption, parent);
        // A group box only frames the controls after it; it takes no clicks.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    }
    auto* button = new ButtonControl(caption, t.style & BS_BITMAP, parent);
    if (t.accessibleName) button->SetFixedAccessibleName(ToUnicode(t.accessibleName));
    // A bitmap stands where BS_LEFT puts it; without it, centred.
    if ((t.style & BS_CENTER) == BS_LEFT)
        button->SetBitmapAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    button->setAutoDefault(false);
    button->setDefault((t.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    const int id = t.id;
    QObject::connect(button, &QPushButton::clicked, button,
                     [notify, id] { notify(id, BN_CLICKED); });
    return button;
}

QWidget* MakeEdit(const ControlTemplate& t, QWidget* parent, const NotifySink& notify) {
    auto* edit = new QLineEdit(ToUnicode(t.text ? t.text : ""), parent);
    edit->setReadOnly(t.style & ES_READONLY);
    if (t.style & ES_READONLY)
        QAccessible::registerAccessibleInterface(new ReadOnlyEditAccessible(edit));
    edit->setAlignment((t.style & ES_RIGHT) ? Qt::AlignRight | Qt::AlignVCenter
                                            : Qt::AlignLeft | Qt::AlignVCenter);
    edit->setFrame(t.style & WS_BORDER);
    // A line edit always scrolls sideways, as ES_AUTOHSCROLL asks.
    const int id = t.id;
    QObject::connect(edit, &QLineEdit::textChanged, edit, [notify, id] { notify(id, EN_CHANGE); });
    return edit;
}

QWidget* MakeCombo(const ControlTemplate& t, QWidget* parent, const DialogUnits& units,
                   const NotifySink& notify) {
    auto* combo = new ComboControl(t.style & CBS_SORT, t.exStyle & WS_EX_RIGHT, parent);
    const int id = t.id;
    if ((t.style & CBS_TYPEMASK) == CBS_DROPDOWN) {
        combo->AddEditField();
        combo->setInsertPolicy(QComboBox::NoInsert);
        if (t.exStyle & WS_EX_RIGHT)
            combo->lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [notify, id] {
            notify(id, CBN_EDITUPDATE);
            notify(id, CBN_EDITCHANGE);
        });
    }
    // The closed list's height is the toolkit's size hint, taken before the
    // items are in: they do not change the height, and taken after, the hint
    // would measure every item's text for a width nothing here uses (the
    // controls stand where the template puts them, with no layout).
    const int closed = combo->sizeHint().height();
    for (const char* item : t.items) combo->AddString(ToUnicode(item));
    combo->setCurrentIndex(-1);
    // The template's height is the dropped-down list's: it decides how many
    // items show at once.
    const int row = QFontMetrics(combo->font()).height() + 2;
    combo->setMaxVisibleItems(std::max(1, (units.Y(t.cy) - closed) / row));
    combo->onCloseUp = [notify, id] { notify(id, CBN_CLOSEUP); };
    QObject::connect(combo, &QComboBox::activated, combo,
                     [notify, id] { notify(id, CBN_SELCHANGE); });
    return combo;
}

QWidget* MakeStatic(const ControlTemplate& t, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    if (t.kind == ControlKind::Icon) {
        if (HICON icon = AfxGetApp() ? AfxGetApp()->LoadIcon(t.image) : nullptr) {
            const int size = GetSystemMetrics(SM_CXICON);
            label->setPixmap(icon->icon.pixmap(size, size));
        }
    } else {
        label->setText(StaticCaption(ToUnicode(t.text ? t.text : ""), t.style));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return label;
}

// Bitmaps are pixel art: on a screen of 2 or 3 device pixels to the point
// each pixel becomes a whole square of pixels, never a blur.
constexpr int kLargestBitmapScale = 3;

QPixmap ScaledBitmap(const QPixmap& pixmap, int scale) {
    if (scale <= 1 || pixmap.isNull()) return pixmap;
    scale = std::min(scale, kLargestBitmapScale);
    QPixmap scaled =
        pixmap.scaled(pixmap.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(scale);
    return scaled;
}

// A bitmap as a button's icon, in whole pixels at every scale the screen
// asks for. Each scale is made the first time it is drawn and kept, so a
// screen of one device pixel to the point makes none.
class BitmapIconEngine : public QIconEngine {
public:
    explicit BitmapIconEngine(const QPixmap& bitmap) : m_scaled{bitmap} {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const QSize bitmap = m_scaled[0].size();
        if (bitmap.isEmpty() || size.isEmpty()) return {};
        const int wanted = qRound(
            std::min(qreal(size.width()) / bitmap.width(), qreal(size.height()) / bitmap.height()));
        const int scale = std::clamp(wanted, 1, kLargestBitmapScale);
        QPixmap& scaled = m_scaled[scale - 1];
        if (scaled.isNull()) {
            scaled = ScaledBitmap(m_scaled[0], scale);
            scaled.setDevicePixelRatio(1);
        }
        // Never larger than asked, as the toolkit's own icons are.
        QPixmap shown = scaled.width() > size.width() || scaled.height() > size.height()
                            ? scaled.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                            : scaled;
        if (mode == QIcon::Normal) return shown;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, shown, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, shown);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize bitmap = m_scaled[0].size();
        return bitmap.width() > size.width() || bitmap.height() > size.height()
                   ? bitmap.scaled(size, Qt::KeepAspectRatio)
                   : bitmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_scaled[0].size()}; }

    bool isNull() override { return m_scaled[0].isNull(); }
    QIconEngine* clone() const override { return new BitmapIconEngine(*this); }

private:
    // Index n holds the bitmap at scale n + 1.
    QPixmap m_scaled[kLargestBitmapScale];
};

// Whether a one-line label's text is narrower than `width` by more than a
// pixel. Its size hint lays the text out three times; one advance suffices
// when nothing but the text takes room, as the two differ by less than a
// pixel of rounding.
bool ClearlyFits(const QLabel& label, int width) {
    const QString text = label.text();
    if (label.frameWidth() || label.margin() || label.indent() > 0 ||
        !label.contentsMargins().isNull() || text.contains(u'\t') || text.contains(u'\n'))
        return false;
    return label.fontMetrics().horizontalAdvance(text) + 1 < width;
}

Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& t) {
    if (t.kind == ControlKind::Static || t.kind == ControlKind::Icon) return Qt::NoFocus;
    if (t.kind == ControlKind::PushButton && (t.style & BS_TYPEMASK) == BS_GROUPBOX)
        return Qt::NoFocus;
    // Only tab stops are reached with Tab; any other control takes the focus
    // when clicked, as on the platform.
    return (t.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseX = (letters / 26 + 1) / 2;
    baseY = metrics.height();
}

int DialogUnits::X(int units) const { return MulDiv(units, baseX, 4); }
int DialogUnits::Y(int units) const { return MulDiv(units, baseY, 8); }

int ControlId(const QWidget* widget) {
    const auto it = ControlIds().find(widget);
    return it != ControlIds().end() ? it->second : 0;
}

QString ControlText(const QWidget* widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (auto* button = dynamic_cast<const ButtonControl*>(widget)) return button->Caption();
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* box = qobject_cast<const QGroupBox*>(widget)) return box->title();
    return widget ? widget->windowTitle() : QString();
}

void SetControlText(QWidget* widget, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
        // A text set from outside shows its beginning, sign first, however
        // long it is.
        edit->setCursorPosition(0);
    } else if (auto* button = dynamic_cast<ButtonControl*>(widget))
        button->SetCaption(text);
    else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Only a list with an edit field has text of its own to set.
        if (combo->isEditable()) combo->setEditText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(widget))
        box->setTitle(text);
}

QWidget* CreateControl(const ControlTemplate& t, QWidget* parent, const DialogUnits& units,
                       const NotifySink& notify) {
    QWidget* widget = nullptr;
    switch (t.kind) {
        case ControlKind::PushButton:
        case ControlKind::GroupBox:
            widget = MakeButton(t, parent, notify);
            break;
        case ControlKind::Edit:
            widget = MakeEdit(t, parent, notify);
            break;
        case ControlKind::ComboBox:
            widget = MakeCombo(t, parent, units, notify);
            break;
        case ControlKind::Static:
        case ControlKind::Icon:
            widget = MakeStatic(t, parent);
            break;
    }
    ControlIds()[widget] = t.id;
    QObject::connect(widget, &QObject::destroyed, [widget] { ControlIds().erase(widget); });
    widget->setFocusPolicy(FocusPolicyOf(t));
    if (t.accessibleName) {
        const QString name = ToUnicode(t.accessibleName);
        widget->setAccessibleName(name);
        // An edit field inside a list takes the focus for it: the same name.
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
            combo->lineEdit()->setAccessibleName(name);
    }
    const int height =
        t.kind == ControlKind::ComboBox ? widget->sizeHint().height() : units.Y(t.cy);
    int width = units.X(t.cx);
    if (auto* label = qobject_cast<QLabel*>(widget);
        label && t.kind == ControlKind::Static && height < 2 * label->fontMetrics().height()) {
        // A one-line static that wrapped would hide its last words: the
        // desktop's font may be wider than the one the template was drawn
        // for, so the line keeps its text whole and stands out to the right.
        label->setWordWrap(false);
        if (!ClearlyFits(*label, width)) width = std::max(width, label->sizeHint().width());
    }
    widget->setGeometry(units.X(t.x), units.Y(t.y), width, height);
    widget->setEnabled(!(t.style & WS_DISABLED));
    if (t.kind == ControlKind::GroupBox) widget->lower();
    return widget;
}

ButtonControl::ButtonControl(const QString& caption, bool bitmapStyle, QWidget* parent)
    : QPushButton(parent), m_bitmapStyle(bitmapStyle) {
    SetCaption(caption);
}

void ButtonControl::SetCaption(const QString& caption) {
    m_caption = caption;
    // A bitmap button shows no text; screen readers still read its caption,
    // unless the template names the button.
    if (!m_fixedName) setAccessibleName(QString(caption).remove(u'&'));
    setText(m_bitmapStyle ? QString() : caption);
}

void ButtonControl::SetFixedAccessibleName(const QString& name) {
    m_fixedName = true;
    setAccessibleName(name);
}

void ButtonControl::SetCheck(bool checked) {
    setCheckable(true);
    setChecked(checked);
}

void ButtonControl::paintEvent(QPaintEvent* event) {
    if (!m_bitmap || m_bitmapAlignment == Qt::AlignCenter) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.icon = QIcon();
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QPixmap pixmap = ScaledBitmap(m_bitmap->pixmap, qRound(devicePixelRatioF()));
    const QRect place = QStyle::alignedRect(layoutDirection(), m_bitmapAlignment,
                                            pixmap.deviceIndependentSize().toSize(), contents);
    painter.drawPixmap(place.topLeft(), pixmap);
}

HBITMAP ButtonControl::SetBitmap(HBITMAP bitmap) {
    HBITMAP previous = std::exchange(m_bitmap, bitmap);
    if (bitmap) {
        setIcon(QIcon(new BitmapIconEngine(bitmap->pixmap)));
        setIconSize(bitmap->pixmap.size());
    } else {
        setIcon(QIcon());
    }
    return previous;
}

ComboControl::ComboControl(bool sorted, bool rightAligned, QWidget* parent)
    : QComboBox(parent), m_sorted(sorted), m_rightAligned(rightAligned) {}

namespace {

// Never completes anything: it only stands in an edit field while the field
// is handed to a combo box, which then leaves it alone. Shared by every list
// of the program and owned by the application.
QCompleter* StandInCompleter() {
    static QPointer<QCompleter> standIn;
    if (!standIn) standIn = new QCompleter(QCoreApplication::instance());
    return standIn;
}

}  // namespace

void ComboControl::AddEditField() {
    // QComboBox::setEditable would build the pop-up list, and give the field
    // a completer over the items only for it to be taken away below: a field
    // that already has a completer is handed over as it is.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    edit->setCompleter(StandInCompleter());
    setLineEdit(edit);
    // The edit holds what was typed, never a completion of it: "1" is 1,
    // not the "16" of the list.
    setCompleter(nullptr);
}

int ComboControl::AddString(const QString& text) {
    int index = count();
    if (m_sorted) {
        // The platform's order for list items (ListOrder.h): "0", "16", "4", "7".
        const CString item = FromUnicode(text);
        index = 0;
        while (index < count() && CompareListItems(FromUnicode(itemText(index)), item) <= 0)
            ++index;
    }
    const int selected = currentIndex();
    insertItem(index, text);
    // Adding an item never changes which one is selected. The toolkit keeps
    // the selection on its item by itself, and selects the first item put
    // into an empty list.
    const int kept = selected < 0 ? -1 : (selected >= index ? selected + 1 : selected);
    if (currentIndex() != kept) setCurrentIndex(kept);
    return index;
}

void ComboControl::wheelEvent(QWheelEvent* event) {
    // Scrolling over the window must not change a rate the user is not on.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

namespace {

// Draws every item of an open list with the closed list's alignment.
class AlignedItems : public QStyledItemDelegate {
public:
    AlignedItems(Qt::Alignment alignment, QObject* parent)
        : QStyledItemDelegate(parent), m_alignment(alignment) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = m_alignment;
    }

private:
    Qt::Alignment m_alignment;
};

}  // namespace

void ComboControl::showPopup() {
    if (!m_poppedUp) {
        // The drawn list's items are aligned as the closed list shows its text.
        setItemDelegate(new AlignedItems(
            m_rightAligned ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter,
            this));
        m_poppedUp = true;
    }
    QComboBox::showPopup();
}

void ComboControl::hidePopup() {
    const bool wasOpen = m_poppedUp && view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen && onCloseUp) onCloseUp();
}

void ComboControl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (m_rightAligned) option.textAlignment = Qt::AlignRight | Qt::AlignVCenter;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (!isEditable()) painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
