// What screen readers learn of a read-only edit (ES_READONLY): its name, its
// text, and that it is read-only. The toolkit's own account calls every line
// edit editable. Internal to the layer.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

class ReadOnlyEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyEditAccessible(QLineEdit* edit);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* start, int* end) const override;
    int selectionCount() const override;
    void addSelection(int start, int end) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start, int end) override;
    QString attributes(int offset, int* start, int* end) const override;

private:
    QLineEdit* Edit() const;
};
