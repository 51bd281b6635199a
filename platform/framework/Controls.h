// The controls of a dialog template, made of Qt widgets. Internal to the layer.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <functional>

#include "Resources.h"

class QFont;

// Dialog units to pixels, from the dialog font: a horizontal unit is a
// quarter of the font's average character width (measured over the 52 letters
// a-z and A-Z, rounded as the platform rounds), a vertical unit an eighth of
// the font's height.
struct DialogUnits {
    explicit DialogUnits(const QFont& font);
    int X(int units) const;
    int Y(int units) const;
    int baseX, baseY;
};

// The id a control was created with; 0 for a widget that is not a control.
int ControlId(const QWidget* widget);

// A control's text as the platform keeps it: an edit's contents, a button's or
// static's caption (also when a bitmap hides it), a drop-down list's selected item.
QString ControlText(const QWidget* widget);
void SetControlText(QWidget* widget, const QString& text);

// The notifications a control sends to its dialog: control id and code.
using NotifySink = std::function<void(int id, UINT code)>;

QWidget* CreateControl(const ControlTemplate& control, QWidget* parent, const DialogUnits& units,
                       const NotifySink& notify);

// A push button that can show a bitmap instead of its caption (BS_BITMAP).
class ButtonControl : public QPushButton {
public:
    ButtonControl(const QString& caption, bool bitmapStyle, QWidget* parent);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    // Shows the bitmap (BM_SETIMAGE); returns the one shown before.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP Bitmap() const { return m_bitmap; }
    // Where the bitmap stands in the button (BS_LEFT...); centred by default.
    void SetBitmapAlignment(Qt::Alignment alignment) { m_bitmapAlignment = alignment; }
    // The template's name for screen readers, which a new caption keeps.
    void SetFixedAccessibleName(const QString& name);
    // BM_SETCHECK: a push button that stands for a state shows it pressed
    // and tells screen readers it is checked.
    void SetCheck(bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    bool m_bitmapStyle;
    bool m_fixedName = false;
    Qt::Alignment m_bitmapAlignment = Qt::AlignCenter;
    HBITMAP m_bitmap = nullptr;
};

// A combo box with the platform's sorted lists, right-aligned text and the
// close-up notification. The wheel changes it only while it has the focus.
class ComboControl : public QComboBox {
public:
    ComboControl(bool sorted, bool rightAligned, QWidget* parent);
    // An edit field to type into, which completes nothing (CBS_DROPDOWN).
    void AddEditField();
    // Adds a string where a sorted list puts it, else at the end; its index.
    int AddString(const QString& text);
    void showPopup() override;
    void hidePopup() override;
    std::function<void()> onCloseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_sorted;
    bool m_rightAligned;
    // The pop-up list is built, and its items' look set, the first time it
    // is shown: until then it cannot be open, and asking would build it only
    // to be destroyed.
    bool m_poppedUp = false;
};
