/*
 * A list widget whose lines each carry a visible text plus a row of hidden strings, kept in the
 * item itself so that moving, sorting or removing a line takes them along. makeItem() and
 * setHiddenListCount() hold each line at exactly hiddenLists_ strings, which setHidden() relies on
 * when it indexes. Readers answer a missing line with an empty value, false or -1, while
 * removeLine(), moveLine() and setHidden() throw. The free functions at the end transfer lines
 * between two boxes by copying first and removing afterwards.
 */
#include "platform/widgets/ListBoxes.h"

#include <algorithm>
#include <stdexcept>

namespace vx {

ParallelListBox::ParallelListBox(int hiddenLists, QWidget *parent)
    : QListWidget(parent), hiddenLists_(std::max(0, hiddenLists))
{
    setSelectionMode(SingleSelection);
    setUniformItemSizes(true);
}

void ParallelListBox::setHiddenListCount(int count)
{
    hiddenLists_ = std::max(0, count);
    for (int r = 0; r < this->count(); ++r) {
        // With a count of 3, "7","A" becomes "7","A",""; with a count of 1 it becomes "7", and a
        // later increase brings back an empty string, not "A".
        QStringList values = item(r)->data(HiddenRole).toStringList();
        while (values.size() < hiddenLists_)
            values << QString();
        values = values.mid(0, hiddenLists_);
        item(r)->setData(HiddenRole, values);
    }
}

QListWidgetItem *ParallelListBox::makeItem(const QString &text, const QStringList &hidden) const
{
    auto *line = new QListWidgetItem(text);
    QStringList values = hidden.mid(0, hiddenLists_);
    while (values.size() < hiddenLists_)
        values << QString();
    line->setData(HiddenRole, values);
    // Qt draws a check box only for an item that has a check state, so the flag alone would not
    // show one.
    if (checkable_) {
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        line->setCheckState(Qt::Unchecked);
    }
    return line;
}

int ParallelListBox::addLine(const QString &text, const QStringList &hidden)
{
    addItem(makeItem(text, hidden));
    return count() - 1;
}

void ParallelListBox::insertLine(int row, const QString &text, const QStringList &hidden)
{
    // The row is clamped: in a box of 4 lines, -1 inserts at the top and 99 after the last line.
    insertItem(std::clamp(row, 0, count()), makeItem(text, hidden));
}

void ParallelListBox::removeLine(int row)
{
    if (row < 0 || row >= count())
        throw std::out_of_range("ParallelListBox::removeLine: no such line");
    // takeItem() hands ownership to the caller, so the item must be deleted here.
    delete takeItem(row);
}

void ParallelListBox::moveLine(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count())
        throw std::out_of_range("ParallelListBox::moveLine: no such line");
    if (from == to)
        return;
    // Read before takeItem(), which makes another line current.
    const bool wasCurrent = currentRow() == from;
    QListWidgetItem *line = takeItem(from);
    // The target is the line's final row: moving 0 to 2 in A B C D leaves B C D, then gives B C A
    // D.
    insertItem(to, line);
    if (wasCurrent)
        setCurrentRow(to);
}

void ParallelListBox::sortLines(Qt::SortOrder order)
{
    sortItems(order);
}

QString ParallelListBox::text(int row) const
{
    const QListWidgetItem *line = item(row);
    return line ? line->text() : QString();
}

QStringList ParallelListBox::texts() const
{
    QStringList result;
    for (int r = 0; r < count(); ++r)
        result << item(r)->text();
    return result;
}

QString ParallelListBox::hidden(int row, int list) const
{
    const QListWidgetItem *line = item(row);
    // value() gives an empty string for a list out of range, so an empty answer may mean no such
    // line, no such list or an empty value.
    return line ? line->data(HiddenRole).toStringList().value(list) : QString();
}

QStringList ParallelListBox::hiddenValues(int row) const
{
    const QListWidgetItem *line = item(row);
    return line ? line->data(HiddenRole).toStringList() : QStringList();
}

void ParallelListBox::setHidden(int row, int list, const QString &value)
{
    QListWidgetItem *line = item(row);
    if (!line || list < 0 || list >= hiddenLists_)
        throw std::out_of_range("ParallelListBox::setHidden: no such line or list");
    QStringList values = line->data(HiddenRole).toStringList();
    values[list] = value;
    // The strings were changed in a copy, so they must be stored back into the item.
    line->setData(HiddenRole, values);
}

QStringList ParallelListBox::hiddenList(int list) const
{
    QStringList result;
    for (int r = 0; r < count(); ++r)
        result << hidden(r, list);
    return result;
}

QStringList ParallelListBox::checkedHidden(int list) const
{
    QStringList result;
    for (int r = 0; r < count(); ++r)
        if (isChecked(r))
            result << hidden(r, list);
    return result;
}

int ParallelListBox::findHidden(const QString &value, int list) const
{
    // The first match wins when several lines hold the same value.
    for (int r = 0; r < count(); ++r)
        if (hidden(r, list) == value)
            return r;
    return -1;
}

int ParallelListBox::findText(const QString &text) const
{
    for (int r = 0; r < count(); ++r)
        if (item(r)->text() == text)
            return r;
    return -1;
}

void ParallelListBox::setCheckable(bool on)
{
    // Set for makeItem() too, so lines added later follow the same mode.
    checkable_ = on;
    for (int r = 0; r < count(); ++r) {
        QListWidgetItem *line = item(r);
        if (on) {
            line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
            // Marks already present survive a repeated call with true.
            if (line->data(Qt::CheckStateRole).isNull())
                line->setCheckState(Qt::Unchecked);
        } else {
            line->setFlags(line->flags() & ~Qt::ItemIsUserCheckable);
            // An empty check state removes the box, and the line's mark is lost with it.
            line->setData(Qt::CheckStateRole, QVariant());
        }
    }
}

bool ParallelListBox::isChecked(int row) const
{
    const QListWidgetItem *line = item(row);
    return line && line->checkState() == Qt::Checked;
}

void ParallelListBox::setChecked(int row, bool on)
{
    if (QListWidgetItem *line = item(row))
        line->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

std::vector<int> ParallelListBox::selectedRows() const
{
    std::vector<int> rows;
    for (const QListWidgetItem *line : selectedItems())
        rows.push_back(row(line));
    // selectedItems() promises no row order; moveSelectedLines() needs ascending rows to copy in
    // display order and to remove from the bottom up.
    std::sort(rows.begin(), rows.end());
    return rows;
}

namespace {

void copyLine(const ParallelListBox &from, int row, ParallelListBox &to)
{
    // The target pads or cuts the hidden strings to its own count, so a line with 3 going to a box
    // with 2 loses the third.
    const int added = to.addLine(from.text(row), from.hiddenValues(row));
    // The mark carries over only when both boxes are checkable; otherwise the state given by
    // addLine() stays.
    if (to.checkable() && from.checkable())
        to.setChecked(added, from.isChecked(row));
}

} // namespace

void moveLineTo(ParallelListBox &from, int row, ParallelListBox &to)
{
    if (row < 0 || row >= from.count())
        throw std::out_of_range("moveLineTo: no such line");
    copyLine(from, row, to);
    from.removeLine(row);
}

int moveSelectedLines(ParallelListBox &from, ParallelListBox &to)
{
    // Rows are collected before the lists change, since removing lines alters the selection.
    const std::vector<int> rows = from.selectedRows();
    for (int row : rows)
        copyLine(from, row, to);
    // From the bottom up, so the rows still to remove keep their numbers.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        from.removeLine(*it);
    return int(rows.size());
}

int moveAllLines(ParallelListBox &from, ParallelListBox &to)
{
    const int n = from.count();
    for (int row = 0; row < n; ++row)
        copyLine(from, row, to);
    from.clearLines();
    return n;
}

} // namespace vx
