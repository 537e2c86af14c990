#pragma once
// How wide a field's value is when shown: the one rule that sizes the data-aware edits, the
// lookup combos and the grid's columns, so that no window cuts a value (a phone number, a
// thickness "1,50", a date-time "31/12/2024 23:59:59").

#include <QString>

class QComboBox;
class QFontMetrics;
class QLineEdit;
class QTableView;
class QWidget;

namespace vx {

class Field;

// The widest text the field shows: laid out in its edit mask (the control's own mask when
// given), formatted with its display format and decimals, or as many characters as its size
// (at most maxChars). Empty for memos and images, which have no width of their own.
QString widestText(const Field &field, const QString &mask = {}, int maxChars = 50);

// Pixels a bound control needs to show its field's widest text whole (frame and buttons
// included); 0 for controls without a field or that this does not size.
int valueWidthHint(const QWidget *control);

// Widens a control whose window fixed it (or placed it by hand) narrower than width.
void widenToValue(QWidget *control, int width);

// Pixels an edit or a combo needs to show its current text whole (frame, margins and buttons
// included), at most half the screen's width: a longer text belongs in a memo.
int textWidthHint(const QLineEdit *edit);
int textWidthHint(const QComboBox *combo);
// Keeps the edit (the combo) at least as wide as each text the window, not the user, puts in it,
// whatever width the window fixed: a name, a status or a description read from elsewhere.
void widenToText(QLineEdit *edit);
void widenToText(QComboBox *combo);

// Fixes an unbound edit (a filter's number, date or code) at the width of `digits` digits of its
// font plus `frame` pixels of frame and buttons.
void fixWidthToDigits(QWidget *control, int digits, int frame = 24);

// Pixels a grid's column needs for its title (as the header lays it out) and the values of the
// rows in view (as the grid's delegate lays them out; a grid of many rows reads only those).
int columnContentWidth(const QTableView *grid, int column);
// Keeps every column of the grid at least columnContentWidth whenever its rows change or it is
// shown; a column the user has resized with the mouse keeps the user's width.
void keepColumnsWideEnough(QTableView *grid);

} // namespace vx
