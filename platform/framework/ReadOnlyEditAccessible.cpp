#include "ReadOnlyEditAccessible.h"

#include <QLineEdit>
#include <algorithm>

ReadOnlyEditAccessible::ReadOnlyEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* ReadOnlyEditAccessible::Edit() const { return static_cast<QLineEdit*>(widget()); }

QString ReadOnlyEditAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(kind);
}

QAccessible::State ReadOnlyEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
}

void* ReadOnlyEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void ReadOnlyEditAccessible::selection(int, int* start, int* end) const {
    *start = std::max(0, static_cast<int>(Edit()->selectionStart()));
    *end = *start + static_cast<int>(Edit()->selectedText().size());
}

int ReadOnlyEditAccessible::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }
void ReadOnlyEditAccessible::addSelection(int start, int end) { setSelection(0, start, end); }
void ReadOnlyEditAccessible::removeSelection(int) { Edit()->deselect(); }
void ReadOnlyEditAccessible::setSelection(int, int start, int end) {
    Edit()->setSelection(start, end - start);
}
int ReadOnlyEditAccessible::cursorPosition() const { return Edit()->cursorPosition(); }
void ReadOnlyEditAccessible::setCursorPosition(int position) {
    Edit()->setCursorPosition(position);
}

QString ReadOnlyEditAccessible::text(int start, int end) const {
    return Edit()->text().mid(start, end - start);
}

int ReadOnlyEditAccessible::characterCount() const {
    return static_cast<int>(Edit()->text().size());
}

// Neither where a character is drawn nor which one is under a point is known
// to the line edit's public face; screen readers read a field's text without.
QRect ReadOnlyEditAccessible::characterRect(int) const { return QRect(); }
int ReadOnlyEditAccessible::offsetAtPoint(const QPoint&) const { return -1; }

void ReadOnlyEditAccessible::scrollToSubstring(int start, int) { Edit()->setCursorPosition(start); }

QString ReadOnlyEditAccessible::attributes(int offset, int* start, int* end) const {
    *start = *end = offset;
    return QString();
}
