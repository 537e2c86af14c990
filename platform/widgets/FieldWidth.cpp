/*
 * Works out how many pixels a value, a text or a grid column needs, and raises widths to fit.
 * widestText() gives a sample of the widest value a field is expected to show, the hint functions
 * turn what a control holds into pixels, and widenToValue() and raiseWidthTo() apply the result.
 * These two never narrow a control, and a width of 0 means there is nothing to apply. Grids are
 * followed by a ColumnWidener, which measures again from the event loop after changes.
 */
#include "platform/widgets/FieldWidth.h"

#include "platform/dataset/Cells.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/format/EditMask.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimer>

namespace vx {

namespace {

// Decimals a display format asks for ("#,##0.00" -> 2), -1 when it does not say.
int formatDecimals(const QString &format)
{
    // Only the first section counts: "#,##0.00;-#,##0.00" is read as "#,##0.00".
    const QString section = format.section(QLatin1Char(';'), 0, 0);
    const qsizetype point = section.indexOf(QLatin1Char('.'));
    // Without a point, a format with a digit placeholder asks for 0 decimals; one with no
    // placeholder, or an empty one, says nothing and gives -1.
    if (point < 0)
        return section.contains(QLatin1Char('0')) || section.contains(QLatin1Char('#')) ? 0 : -1;
    // Counting stops at the first character that is not a placeholder, so "0.00%" gives 2.
    int decimals = 0;
    for (qsizetype i = point + 1; i < section.size() && (section[i] == u'0' || section[i] == u'#'); ++i)
        ++decimals;
    return decimals;
}

QString widestNumber(const Field &field)
{
    // Nine whole digits (hundreds of millions) is the widest a quantity or an amount of the
    // system reaches; the decimals are the field's.
    int whole = 9;
    int decimals = 0;
    switch (field.dataType()) {
    case FieldType::SmallInt: whole = 5; break;
    case FieldType::Integer: case FieldType::AutoInc: break;
    case FieldType::LargeInt: whole = 12; break;
    default: decimals = 2; break;
    }
    if (field.precision() > 0) {
        // The field's own whole digits are used, but not more than the type's limit and not fewer
        // than one: precision 5 and scale 2 give 3 digits, while precision 15 and scale 2 give 13,
        // cut to 9.
        whole = qBound(1, field.precision() - field.scale(), whole);
        decimals = field.scale();
    }
    // Decimals named by the display format win over both the scale and the type's default.
    const int formatted = formatDecimals(field.displayFormat());
    if (formatted >= 0)
        decimals = formatted;
    QString canonical(whole, QLatin1Char('9'));
    if (decimals > 0)
        canonical += QLatin1Char('.') + QString(decimals, QLatin1Char('9'));
    QString format = field.displayFormat();
    if (format.isEmpty() && field.dataType() == FieldType::Currency)
        format = QStringLiteral("R$ #,##0.00");
    if (!format.isEmpty())
        return detail::formatNumber(canonical, format);
    // Without a format the number is shown plain, with a decimal comma: a field left at 9 whole
    // digits and 2 decimals gives "999999999,99".
    canonical.replace(QLatin1Char('.'), QLatin1Char(','));
    return canonical;
}

QString widestDateTime(const Field &field)
{
    // A sample with two digits in the day, month, hour, minute and second, so no part comes out
    // shorter than it can be.
    const QDate date(2024, 12, 31);
    const QTime time(23, 59, 59);
    if (!field.displayFormat().isEmpty())
        return detail::formatDateTime(date, time, field.displayFormat());
    switch (field.dataType()) {
    case FieldType::Date: return QStringLiteral("31/12/2024");
    case FieldType::Time: return QStringLiteral("23:59:59");
    default: return QStringLiteral("31/12/2024 23:59:59");
    }
}

// Searches the layout and the layouts nested in it. An item that holds no layout passes null to
// the recursive call, which answers false at once. Layouts of child widgets are not entered.
bool laidOut(const QLayout *layout, const QWidget *control)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == control || laidOut(item->layout(), control))
            return true;
    }
    return false;
}

// Widens a grid's columns to their content once the event loop has its rows laid out, and
// again each time the rows change or the grid is shown.
class ColumnWidener final : public QObject {
public:
    // The grid is the parent, so the widener is destroyed with it. Nothing is measured here; the
    // first pass waits for a Show event or a change in the model.
    explicit ColumnWidener(QTableView *grid) : QObject(grid), grid_(grid)
    {
        QHeaderView *header = grid->horizontalHeader();
        connect(header, &QHeaderView::sectionResized, this, [this](int column) {
            // A width the user drags is the user's.
            if (!widening_ && QGuiApplication::mouseButtons() != Qt::NoButton)
                userSized_.insert(column);
        });
        grid->installEventFilter(this);
        watch(grid->model());
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == grid_ && event->type() == QEvent::Show)
            schedule();
        return false;
    }

    void widen()
    {
        pending_ = false;
        // A model replaced with setModel() is noticed here by comparison, on the next pass, and
        // its signals are followed from then on.
        if (grid_->model() != model_)
            watch(grid_->model());
        // A hidden grid is skipped without scheduling a retry, since its next Show event schedules
        // a pass.
        if (!grid_->isVisible() || !model_)
            return;
        const QHeaderView *header = grid_->horizontalHeader();
        // setColumnWidth() emits sectionResized at once. Without this flag, a pass that ran while
        // a mouse button was down would record its own resizing as the user's and leave those
        // columns alone afterwards.
        widening_ = true;
        for (int c = 0; c < model_->columnCount(); ++c) {
            // A column the window collapsed to nothing stays so.
            if (header->isSectionHidden(c) || userSized_.contains(c) || grid_->columnWidth(c) == 0)
                continue;
            // Columns only grow: one wider than its content keeps its width when the content gets
            // shorter.
            if (const int needs = columnContentWidth(grid_, c); grid_->columnWidth(c) < needs)
                grid_->setColumnWidth(c, needs);
        }
        widening_ = false;
    }

private:
    void schedule()
    {
        // Many changes in one turn of the event loop lead to a single pass. widen() clears the
        // flag before it does anything else, so a change made during the pass can schedule
        // another.
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] { widen(); });
    }

    void watch(QAbstractItemModel *model)
    {
        // Only the old model's connections are dropped; the header's stays. model_ is a QPointer
        // and turns null when the model is destroyed, so this test also covers a model that is
        // already gone.
        if (model_)
            disconnect(model_, nullptr, this, nullptr);
        model_ = model;
        // The set holds column numbers, which mean nothing in another model. A reset of the same
        // model keeps them.
        userSized_.clear();
        if (!model)
            return;
        const auto changed = [this] { schedule(); };
        connect(model, &QAbstractItemModel::modelReset, this, changed);
        connect(model, &QAbstractItemModel::layoutChanged, this, changed);
        connect(model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(model, &QAbstractItemModel::columnsInserted, this, changed);
        connect(model, &QAbstractItemModel::dataChanged, this, changed);
        connect(model, &QAbstractItemModel::headerDataChanged, this, changed);
    }

    QTableView *grid_;
    QPointer<QAbstractItemModel> model_;
    QSet<int> userSized_;
    bool pending_ = false;
    bool widening_ = false;
};

int halfScreen(const QWidget *w)
{
    // A screen 1920 pixels wide gives 960; with no screen at all the result is 640.
    const QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return (screen ? screen->availableGeometry().width() : 1280) / 2;
}

// A text's width as a control of minimum width 0 needs it: set as its minimum, a maximum below
// it raised, a control placed by hand resized.
void raiseWidthTo(QWidget *control, int width)
{
    if (width <= 0)
        return;
    if (control->maximumWidth() < width)
        control->setMaximumWidth(width);
    // A minimum set below the control's own hint would lower it (the layout takes either).
    if (control->minimumWidth() < width && control->minimumSizeHint().width() < width)
        control->setMinimumWidth(width);
    // The maximum is already high enough by now; this call adds the resize of a control that no
    // layout manages.
    widenToValue(control, width);
}

} // namespace

int textWidthHint(const QLineEdit *edit)
{
    // The text as displayed is measured, not the stored one, so a password edit is sized by its
    // mask characters. An empty edit asks for nothing.
    const QString text = edit->displayText();
    if (text.isEmpty())
        return 0;
    QStyle *style = edit->style();
    const int frame = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins margins = edit->textMargins();
    // Each button inside the edit (a calendar, a clear button) takes an icon and its margins.
    const int icon = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, edit);
    // With 16-pixel icons a button takes 4 + 16 + 6 = 26 pixels. isVisibleTo() also counts buttons
    // of an edit whose window is not shown yet, where isVisible() would be false.
    int buttons = 0;
    for (const QToolButton *b : edit->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (b->isVisibleTo(edit))
            buttons += icon / 4 + icon + 6;
    // The text, the cursor after it and the two pixels the edit keeps each side.
    const int width = QFontMetrics(edit->font()).horizontalAdvance(text) + 1 + 2 * 2 + margins.left() + margins.right()
                      + buttons + 2 * frame;
    // A text of 100 pixels with one such button, a frame of 1 and no margins needs 100 + 1 + 4 +
    // 26 + 2 = 133. The cap keeps a very long text from taking more than half the screen.
    return qMin(width, halfScreen(edit));
}

int textWidthHint(const QComboBox *combo)
{
    const QString text = combo->currentText();
    if (text.isEmpty())
        return 0;
    // The style adds the frame and the arrow around the text, so the option must describe this
    // combo as it is drawn.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = text;
    const int textWidth = QFontMetrics(combo->font()).horizontalAdvance(text) + 2;
    const int width = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(textWidth, combo->fontMetrics().height()), combo).width();
    return qMin(width, halfScreen(combo));
}

void widenToText(QLineEdit *edit)
{
    raiseWidthTo(edit, textWidthHint(edit));
    // The user's typing scrolls the text as an edit does (one can type only where the focus is);
    // the window's texts widen the edit.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
        // A read-only edit may have the focus, but its text can then come only from the program,
        // so it is widened all the same.
        if (edit->isReadOnly() || !edit->hasFocus())
            raiseWidthTo(edit, textWidthHint(edit));
    });
}

void widenToText(QComboBox *combo)
{
    raiseWidthTo(combo, textWidthHint(combo));
    // Each change of the current text may widen the combo further; going back to a shorter item
    // leaves the width reached.
    QObject::connect(combo, &QComboBox::currentTextChanged, combo,
                     [combo] { raiseWidthTo(combo, textWidthHint(combo)); });
}

int columnContentWidth(const QTableView *grid, int column)
{
    const QAbstractItemModel *model = grid->model();
    const QHeaderView *header = grid->horizontalHeader();
    // The header's caption is the least width, and the whole answer when there are no rows. A
    // hidden header counts as 0.
    int width = header->isHidden() ? 0 : header->sectionSizeHint(column);
    if (!model || model->rowCount() == 0)
        return width;
    // The rows in view only, as a grid of many rows reads only those.
    const int top = qMax(0, grid->rowAt(0));
    // rowAt() gives -1 below the last row. With 5 rows of 20 pixels in a viewport of 300,
    // rowAt(299) is -1 and the loop ends at row 4. The qMax keeps a viewport of no height at
    // position 0.
    int bottom = grid->rowAt(qMax(0, grid->viewport()->height() - 1));
    if (bottom < 0)
        bottom = model->rowCount() - 1;
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.font = grid->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.decorationSize = grid->iconSize().isValid() ? grid->iconSize()
                                                       : QSize(grid->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, grid),
                                                               grid->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, grid));
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = grid->textElideMode();
    // The column's present width and the default row height stand for the cell, for delegates
    // whose hint depends on the room they have.
    option.rect = QRect(0, 0, grid->columnWidth(column), grid->verticalHeader()->defaultSectionSize());
    for (int row = top; row <= bottom; ++row) {
        const QModelIndex index = model->index(row, column);
        // The delegate is asked row by row, since a grid may use different ones for rows and
        // columns. The extra pixel is the grid line.
        width = qMax(width, grid->itemDelegateForIndex(index)->sizeHint(option, index).width() + (grid->showGrid() ? 1 : 0));
    }
    return width;
}

void keepColumnsWideEnough(QTableView *grid)
{
    // The grid owns the object, so the pointer is not kept. Call this once per grid: a second call
    // would add another widener that repeats the same work.
    new ColumnWidener(grid);
}

void widenToValue(QWidget *control, int width)
{
    if (width <= 0)
        return;
    if (control->maximumWidth() < width)
        control->setMaximumWidth(width);
    // A minimum of 0 means the layout may shrink the control, and it stays 0. One fixed at 80
    // pixels has both limits at 80, so a width of 120 raises both to 120.
    if (control->minimumWidth() > 0 && control->minimumWidth() < width)
        control->setMinimumWidth(width);
    // A control placed by hand is widened where it stands.
    if (control->parentWidget() && !laidOut(control->parentWidget()->layout(), control) && control->width() < width)
        control->resize(width, control->height());
}

QString widestText(const Field &field, const QString &mask, int maxChars)
{
    // The mask passed in comes before the field's own. When neither yields a usable mask, the type
    // of the field decides below.
    const QString effective = mask.isEmpty() ? field.editMask() : mask;
    if (!effective.isEmpty()) {
        const EditMask parsed(effective);
        if (!parsed.isEmpty())
            return parsed.displayText(QString(), QLatin1Char('0'));
    }
    switch (field.dataType()) {
    case FieldType::Memo: case FieldType::Blob: case FieldType::Unknown:
        // An empty text tells the caller that these types have no typical width.
        return {};
    case FieldType::Boolean:
        return QStringLiteral("Não");
    case FieldType::Date: case FieldType::Time: case FieldType::DateTime:
        return widestDateTime(field);
    case FieldType::String: case FieldType::FixedString: {
        // The display width comes first, then the size, then 10 characters. A text of size 60 with
        // no display width and a maxChars of 40 gives 40 letters.
        const int chars = field.displayWidth() > 0 ? field.displayWidth() : field.size() > 0 ? field.size() : 10;
        // Letters of an ordinary text: as wide as the font's average character.
        return QString(qMin(chars, maxChars), QLatin1Char('x'));
    }
    default:
        return widestNumber(field);
    }
}

int valueWidthHint(const QWidget *control)
{
    // Only these two kinds of control know the width of their value; for others the 0 makes
    // widenToValue() do nothing.
    if (const auto *edit = dynamic_cast<const DataLineEdit *>(control))
        return edit->valueWidth();
    if (const auto *combo = dynamic_cast<const DBLookupComboBox *>(control))
        return combo->valueWidth();
    return 0;
}

void fixWidthToDigits(QWidget *control, int digits, int frame)
{
    // Both limits are set, so the layout can neither shrink nor stretch the control. With digits 8
    // pixels wide, 10 digits and a frame of 12 give 92. The font is read now, so a font set later
    // needs another call.
    control->setFixedWidth(control->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + frame);
}

} // namespace vx
