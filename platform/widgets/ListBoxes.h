#pragma once
// List boxes whose lines carry hidden values beside the visible text: the classic pair of a
// visible list and hidden parallel lists (ids, logins) that must always hold the same number
// of lines, line i of each describing the same entry. Here the hidden values travel with
// the line itself, so adding, removing, moving and sorting can never put them out of step.
//
//   auto *lbox = vx::named(new vx::ParallelListBox(2), "lboxEMail_Para_Descricao");
//   lbox->addLine(descricao, {login, QString::number(id)});
//   lbox->hiddenList(0);   // the logins, in line order
//
// Assignment windows pair an "available" and a "selected" list; moveSelectedLines and
// moveAllLines carry lines (with their hidden values) from one to the other.

#include <QListWidget>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vx {

class ParallelListBox : public QListWidget {
public:
    explicit ParallelListBox(int hiddenLists = 1, QWidget *parent = nullptr);

    int hiddenListCount() const { return hiddenLists_; }
    void setHiddenListCount(int count);

    // Lines. Missing hidden values are empty; extra ones are ignored.
    int lineCount() const { return count(); }
    int addLine(const QString &text, const QStringList &hidden = {});
    void insertLine(int row, const QString &text, const QStringList &hidden = {});
    void removeLine(int row);
    void clearLines() { clear(); }
    void moveLine(int from, int to);
    // Sorts the lines by their visible text; the hidden values follow their lines.
    void sortLines(Qt::SortOrder order = Qt::AscendingOrder);

    QString text(int row) const;
    QStringList texts() const;
    QString hidden(int row, int list = 0) const;
    QStringList hiddenValues(int row) const;
    void setHidden(int row, int list, const QString &value);
    // One hidden list as a whole, in line order.
    QStringList hiddenList(int list = 0) const;
    // The first line whose hidden value in list equals value; -1 when none.
    int findHidden(const QString &value, int list = 0) const;
    int findText(const QString &text) const; // exact; -1 when none

    // Lines with a check box (check list boxes).
    bool checkable() const { return checkable_; }
    void setCheckable(bool on);
    bool isChecked(int row) const;
    void setChecked(int row, bool on);
    // The hidden values (of list) of the checked lines, in line order.
    QStringList checkedHidden(int list = 0) const;

    std::vector<int> selectedRows() const; // ascending

    static constexpr int HiddenRole = Qt::UserRole + 1;

private:
    QListWidgetItem *makeItem(const QString &text, const QStringList &hidden) const;

    int hiddenLists_ = 1;
    bool checkable_ = false;
};

// Moves the selected lines of from to the end of to, in from's order; returns how many.
int moveSelectedLines(ParallelListBox &from, ParallelListBox &to);
// Moves every line of from to the end of to.
int moveAllLines(ParallelListBox &from, ParallelListBox &to);
// Moves one line (with its hidden values) to the end of to.
void moveLineTo(ParallelListBox &from, int row, ParallelListBox &to);

} // namespace vx
