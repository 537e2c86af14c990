/*
 * Binds Qt controls to a field of a dataset's current record. FieldLink finds the field by name
 * and decides whether it may be edited; changes in the data reach a control through showField, and
 * input goes back by starting an edit and then writing inside writeGuarded. Line edits and memos
 * hold typed text as pending until they are committed or updateData asks for it, while combo
 * boxes, check boxes and radio groups write at once. Starting an edit shows the record again, so a
 * control must hold on to the user's input across that step.
 */
#include "platform/widgets/DataControls.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/format/EditMask.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FocusEvents.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

namespace vx {

// ---------------------------------------------------------------- FieldLink

void FieldLink::setFieldName(const QString &name)
{
    fieldName_ = name;
    client_.showField();
}

// No pointer is kept: the field is looked up by name on each call, so closing the dataset leaves
// no stale one here. Callers must check for null.
Field *FieldLink::field() const
{
    if (!active() || fieldName_.isEmpty())
        return nullptr;
    return dataSet()->findField(fieldName_);
}

// Looks at the field alone: it must be a stored one and not read-only. Whether the dataset is in a
// state to be edited is left to canEdit and edit.
bool FieldLink::canModify() const
{
    const Field *f = field();
    return f && f->fieldKind() == FieldKind::Data && !f->readOnly();
}

// Asks without changing anything: true if an edit is under way, or if autoEdit could start one
// from Browse.
bool FieldLink::canEdit() const
{
    if (!canModify())
        return false;
    const ClientDataSet *ds = dataSet();
    return ds->isEditing() || (dataSource()->autoEdit() && ds->state() == DataSetState::Browse);
}

bool FieldLink::edit()
{
    if (!canModify())
        return false;
    ClientDataSet *ds = dataSet();
    if (!ds->isEditing())
        dataSource()->edit();
    // The answer is the state the dataset ended up in, so a data source that declines to start the
    // edit gives false without an exception.
    return ds->isEditing();
}

// Like edit, but an exception on the way becomes a message, or silence for Abort, and the result
// stays false. There is nothing to restore, since no input has been written at this point.
bool FieldLink::tryEdit()
{
    bool editing = false;
    writeGuarded([&] { editing = edit(); }, [] {});
    return editing;
}

// Not guarded: an exception from writeField goes on to the caller, which learns that the value was
// refused.
void FieldLink::updateData()
{
    if (dataSet() && dataSet()->isEditing())
        client_.writeField();
}

void FieldLink::recordChanged(Field *changed)
{
    // A null field means the whole record changed. Otherwise only the link whose name matches,
    // ignoring case, refreshes its control.
    if (!changed || changed->fieldName().compare(fieldName_, Qt::CaseInsensitive) == 0)
        client_.showField();
}

// Makes a control read-only while its field cannot be modified and opens it again afterwards. A
// control already read-only for another reason is left as it is and lockedByField_ stays false, so
// a later unlock does not open it.
void FieldBound::followFieldLock(bool readOnly, const std::function<void(bool)> &setReadOnly)
{
    const bool locked = link_.field() && !link_.canModify();
    if (locked == lockedByField_ || (locked && readOnly))
        return;
    // Set only around the call, so the ReadOnlyChange event Qt sends from within it can be told
    // from a change made elsewhere.
    lockingByField_ = true;
    setReadOnly(locked);
    lockingByField_ = false;
    lockedByField_ = locked;
}

std::optional<NumberForm> numberFormOf(const Field &f)
{
    // A field with its own onSetText interprets the text itself, so number checks would only
    // reject input the handler might understand.
    if (f.onSetText)
        return std::nullopt;
    switch (f.dataType()) {
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::LargeInt:
        return NumberForm{false, true};
    case FieldType::AutoInc:
        return NumberForm{false, false};
    case FieldType::Float: case FieldType::Currency: case FieldType::BCD:
        return NumberForm{true, true};
    default:
        return std::nullopt;
    }
}

// Runs write and reports false if it throws. Abort is silent, other exceptions are shown to the
// user. The restore step runs outside the try block, so it must not throw itself.
bool writeGuarded(const std::function<void()> &write, const std::function<void()> &restore)
{
    QString failure;
    try {
        write();
        return true;
    } catch (const Abort &) {
        restore();
        return false;
    } catch (...) {
        // The text is taken here because the exception is current only inside the handler; the
        // message waits until the handler has ended.
        failure = currentExceptionText();
    }
    // The control shows the field's value again before the message, so a focus change
    // while the box is up finds nothing pending.
    restore();
    error(failure);
    return false;
}

namespace {

// Keys that change the text of an edit (typing, deleting, pasting, undoing).
bool changesText(const QKeyEvent *e)
{
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)
        || e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)
        || e->matches(QKeySequence::DeleteEndOfWord) || e->matches(QKeySequence::DeleteStartOfWord)
        || e->matches(QKeySequence::DeleteEndOfLine) || e->matches(QKeySequence::DeleteCompleteLine))
        return true;
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete)
        return true;
    // Letters, digits and signs count as typing. Arrows and function keys carry no text, and
    // control characters are not printable, so neither starts an edit.
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).isPrint();
}

bool isEnter(const QKeyEvent *e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

// The classic TStrings.IndexOf: texts compared ignoring case.
int indexIgnoringCase(const QStringList &list, const QString &text)
{
    // The first match wins, so of two texts that differ only in case the later one is not found.
    for (int i = 0; i < list.size(); ++i)
        if (list[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

// ---------------------------------------------------------------- DataLineEdit

DataLineEdit::DataLineEdit(QWidget *parent) : QLineEdit(parent)
{
}

// Meant for the constructor of a derived class: showing the field calls virtual methods such as
// fieldText, which would not reach the derived versions while DataLineEdit itself is being built.
void DataLineEdit::bind(DataSource *source, const QString &fieldName)
{
    link_.setFieldName(fieldName);
    setDataSource(source);
}

void DataLineEdit::showField()
{
    // Pending text is given up here. Code that still needs it must save it before anything that
    // can show the field again.
    setModified(false);
    if (!isBound()) {
        showOwnValue(focused_);
        return;
    }
    const Field *f = field();
    applyFieldSettings(f);
    followFieldLock(isReadOnly(), [this](bool on) { setReadOnly(on); });
    // The editing form appears only with the focus in a field that can be modified; otherwise the
    // display form is shown.
    setShownText(f ? fieldText(*f, focused_ && link_.canModify()) : QString());
    setModified(false);
    // The layout is disturbed only when the width really changes, not on each move to another
    // record.
    if (const int width = valueWidth(); width != valueWidth_) {
        valueWidth_ = width;
        updateGeometry();
        fitValueWidth();
    }
}

int DataLineEdit::valueWidth() const
{
    const Field *f = isBound() ? field() : nullptr;
    if (!f)
        return 0;
    const QString sample = widestText(*f, valueMask(), 40);
    if (sample.isEmpty())
        return 0;
    const QFontMetrics metrics(font());
    const QMargins margins = textMargins();
    // QLineEdit keeps two pixels each side of the text and one for the cursor.
    int width = metrics.horizontalAdvance(sample) + 5 + margins.left() + margins.right();
    // With a sample of 70 pixels, no margins, a line height of 16 and one visible action, the
    // width is 70 + 5 + 26 = 101 before the style adds its frame.
    for (const QAction *action : actions())
        if (action->isVisible())
            width += metrics.height() + 10; // a button inside the edit (the calendar)
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, metrics.height()), this).width();
}

QSize DataLineEdit::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    size.setWidth(qMax(size.width(), valueWidth()));
    return size;
}

QSize DataLineEdit::minimumSizeHint() const
{
    QSize size = QLineEdit::minimumSizeHint();
    size.setWidth(qMax(size.width(), valueWidth()));
    return size;
}

bool DataLineEdit::event(QEvent *event)
{
    if (event->type() == QEvent::ReadOnlyChange)
        readOnlyChanged();
    // Fitted again at these moments because the font and style that valueWidth measures with may
    // have changed since the field was shown.
    if (event->type() == QEvent::Show || event->type() == QEvent::Polish)
        fitValueWidth();
    return QLineEdit::event(event);
}

void DataLineEdit::fitValueWidth()
{
    widenToValue(this, valueWidth());
}

void DataLineEdit::setShownText(const QString &text)
{
    // Setting the same text again would lose the cursor and the selection; a text the
    // user or a new mask changed is set again.
    if (text == lastShown_ && this->text() == lastText_)
        return;
    setText(text);
    // Both texts are kept because a mask can alter what is set: lastShown_ is what was asked for,
    // lastText_ what the edit made of it. Comparing both tells a repeated value from one the user
    // has changed.
    lastShown_ = text;
    lastText_ = this->text();
}

void DataLineEdit::writeField()
{
    if (!isModified())
        return;
    Field *f = field();
    if (!f)
        return;
    // The field's value is back on screen before the exception leaves, so the refused text is no
    // longer pending and is not written a second time.
    try {
        storeText(*f);
    } catch (...) {
        showField();
        throw;
    }
    setModified(false);
}

// Sends pending text to the field, or to acceptText when unbound. True means nothing was pending
// or the value went in; false means it was refused or no edit could start. The control shows the
// stored value in either case, and onChange runs last, so a handler sees the final state.
bool DataLineEdit::commit()
{
    if (!isModified())
        return true;
    // Needed beside ok: when no edit can start the lambda returns normally and writeGuarded
    // reports true, although nothing was written.
    bool written = false;
    const bool ok = writeGuarded(
        [&] {
            if (isBound()) {
                if (!startEditKeepingText())
                    return; // no edit possible: the input is dropped
                writeField();
            } else {
                acceptText();
            }
            written = true;
        },
        [this] { showField(); });
    setModified(false);
    if (!written) {
        showField();
        return false;
    }
    showField();
    if (ok && onChange)
        onChange();
    return ok;
}

// Puts the dataset in edit mode without losing the text in the control. Under an input mask it is
// displayText that is saved, because text() leaves out the blanks and the characters would return
// to the wrong positions.
bool DataLineEdit::startEditKeepingText()
{
    if (link_.dataSet() && link_.dataSet()->isEditing())
        return true;
    // Text that came in without a key (a paste from the menu, a drop): starting the edit
    // shows the record again, so the typed text is put back afterwards.
    const QString typed = inputMask().isEmpty() ? text() : displayText();
    if (!link_.edit())
        return false;
    setText(typed);
    // setText clears the modified flag, and without the flag writeField would take the text as not
    // pending and do nothing.
    setModified(true);
    return true;
}

void DataLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu's paste, cut and delete follow the same rule as typing.
    const bool lock = isBound() && !isReadOnly() && !link_.canEdit();
    // Read-only while the menu is put together, so that it offers no command that changes the
    // text. The flag is put back right after.
    if (lock)
        setReadOnly(true);
    QLineEdit::contextMenuEvent(event);
    if (lock)
        setReadOnly(false);
}

void DataLineEdit::dropEvent(QDropEvent *event)
{
    if (!mayChangeText()) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

// More than a question for a bound edit: it starts the edit, so the first keystroke or drop puts
// the dataset in edit mode.
bool DataLineEdit::mayChangeText()
{
    if (isReadOnly())
        return true; // QLineEdit refuses it by itself
    if (!isBound())
        return true;
    return link_.tryEdit();
}

void DataLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (isEnter(event)) {
        // A refused value keeps the key from the window (it would confirm the old value).
        if (!commit()) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event); // ignored there, so the window sees it too
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Shown again only when something was typed, so Escape in an untouched edit keeps cursor
        // and selection.
        if (isModified())
            showField(); // drops the typing; the window still hears the key
        event->ignore();
        return;
    }
    if (!changesText(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The edit starts before the character goes in. The refresh this causes therefore happens
    // while there is no new text to lose.
    if (!mayChangeText()) {
        event->accept(); // typing refused: nothing changes
        return;
    }
    const QString typed = event->text();
    // A single character passes two checks: filterChar may change or reject it, and acceptsTyped
    // judges the whole text as it would be after the keystroke.
    if (typed.size() == 1 && typed.at(0).isPrint()) {
        const QChar c = filterChar(typed.at(0));
        if (c.isNull() || !acceptsTyped(textTyping(c))) {
            event->accept();
            return;
        }
        if (c != typed.at(0)) {
            // With upper case set, a typed "a" goes on as a new event carrying "A". Its accepted
            // state is copied back, so Qt treats the original key the same way.
            QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(c),
                              event->isAutoRepeat(), event->count());
            QLineEdit::keyPressEvent(&changed);
            event->setAccepted(changed.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// Predicts the text after a keystroke without touching the control: with "12" and the "2"
// selected, typing 5 gives "15"; with nothing selected and the cursor at the end it gives "125".
QString DataLineEdit::textTyping(QChar c) const
{
    QString result = text();
    if (hasSelectedText())
        result.replace(selectionStart(), selectedText().size(), c);
    else
        result.insert(cursorPosition(), c);
    return result;
}

void DataLineEdit::focusInEvent(QFocusEvent *event)
{
    noteParents(this);
    // Set before showField, which reads it to choose the editing form. Text still pending is not
    // replaced.
    focused_ = true;
    if (!isModified())
        showField(); // the editing form of the value
    QLineEdit::focusInEvent(event);
}

void DataLineEdit::focusOutEvent(QFocusEvent *event)
{
    // Popups (completers, context menus) take the focus without leaving the control. In a
    // window being destroyed nothing is written: the window's handlers would run (FocusEvents.h).
    if (event->reason() != Qt::PopupFocusReason && parentsWhole(this)) {
        commit();
        // Cleared after the commit and followed by another showField, because commit shows the
        // editing form, or nothing at all if there was no input. This puts the display form back.
        focused_ = false;
        showField();
    }
    QLineEdit::focusOutEvent(event);
}

// ---------------------------------------------------------------- DBEdit

DBEdit::DBEdit(DataSource *source, const QString &fieldName, QWidget *parent)
    : DataLineEdit(parent)
{
    bind(source, fieldName);
}

DBEdit::DBEdit(const QString &name, DataSource *source, const QString &fieldName, QWidget *parent)
    : DBEdit(source, fieldName, parent)
{
    setObjectName(name);
}

void DBEdit::setEditMask(const QString &mask)
{
    ownMask_ = mask;
    // An edit bound to no field shows its own texts in the mask as well (a CNPJ looked up).
    if (!isBound())
        applyMask(effectiveMask());
    showField();
}

// A mask set on the control wins over the field's. Empty means no mask, which is also what lets
// the length limit and the number checks apply.
QString DBEdit::effectiveMask() const
{
    if (!ownMask_.isEmpty())
        return ownMask_;
    const Field *f = field();
    return f ? f->editMask() : QString();
}

void DBEdit::applyMask(const QString &mask)
{
    // Setting an input mask lays the text out again, so an unchanged mask is not set twice.
    if (mask == appliedMask_)
        return;
    appliedMask_ = mask;
    setInputMask(EditMask(mask).qtInputMask());
}

void DBEdit::applyFieldSettings(const Field *f)
{
    const QString mask = effectiveMask();
    applyMask(mask);
    // Only unmasked string fields with a size limit the length. Others get 32767, QLineEdit's
    // default, which also lifts a limit left by an earlier field.
    const bool sized = f && mask.isEmpty() && f->size() > 0
                       && (f->dataType() == FieldType::String || f->dataType() == FieldType::FixedString);
    // Setting the length lays the text out again, losing the selection: only on a change.
    const int length = sized ? f->size() : 32767;
    if (maxLength() != length)
        setMaxLength(length);
    // A window may change the field's mask in its own data-change handler, which runs after
    // the controls have been refreshed: look again once the event loop is back.
    if (f && !maskCheckQueued_) {
        maskCheckQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared first, so the showField below can queue one more check; the chain ends
                // once the mask agrees with the applied one. Pending text is left alone, as
                // showField would drop it.
                maskCheckQueued_ = false;
                if (!isTextModified() && effectiveMask() != appliedMask_)
                    showField();
            },
            Qt::QueuedConnection);
    }
}

QString DBEdit::fieldText(const Field &f, bool editing) const
{
    const QString mask = effectiveMask();
    if (!mask.isEmpty()) {
        const EditMask m(mask);
        // Masked text is the same with or without focus. A null field gives an empty text, so the
        // mask shows just its blanks.
        return f.isNull() ? QString() : m.displayText(f.text(), m.blank());
    }
    return editing ? f.text() : f.displayText();
}

// Applied when the text is stored, which covers pasted and dropped text that filterChar did not
// see key by key.
QString DBEdit::caseOf(const QString &text) const
{
    switch (charCase_) {
    case CharCase::Upper: return text.toUpper();
    case CharCase::Lower: return text.toLower();
    case CharCase::Normal: break;
    }
    return text;
}

QChar DBEdit::filterChar(QChar c) const
{
    switch (charCase_) {
    case CharCase::Upper: return c.toUpper();
    case CharCase::Lower: return c.toLower();
    case CharCase::Normal: break;
    }
    return c;
}

// A mask turns the number checks off, since it already dictates the shape of the input.
std::optional<NumberForm> DBEdit::numberForm() const
{
    const Field *f = field();
    return f && effectiveMask().isEmpty() ? numberFormOf(*f) : std::nullopt;
}

bool DBEdit::acceptsTyped(const QString &text) const
{
    const std::optional<NumberForm> form = numberForm();
    return !form || isNumberBeingTyped(text, *form);
}

void DBEdit::storeText(Field &f)
{
    QString value;
    const QString mask = effectiveMask();
    if (!mask.isEmpty()) {
        const EditMask m(mask);
        // A mask holding nothing but its blanks counts as no input, so value stays empty and the
        // placeholders are not stored.
        if (!m.isBlankInput(displayText()))
            value = m.storedValue(displayText());
    } else {
        value = text();
    }
    value = caseOf(value);
    // Without this a null field would be set to an empty text, a write the user did not ask for.
    if (value.isEmpty() && f.isNull())
        return; // nothing typed into an empty field
    // A number goes in as typed, or not at all: "1.500" is fifteen hundred, never 1,5.
    if (const std::optional<NumberForm> form = numberForm(); form && !value.trimmed().isEmpty()) {
        // Checked as typed and stripped only afterwards, so "1.500" reaches the field as "1500". A
        // text that fails is thrown as an error, which the caller's guard turns into a message.
        if (!isWellFormedNumber(value, *form))
            throw DataSetError(form->decimals ? notANumberText(value) : notAnIntegerText(value));
        value = withoutThousands(value);
    }
    f.setText(value);
}

// ---------------------------------------------------------------- DBMemo

DBMemo::DBMemo(DataSource *source, const QString &fieldName, QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    // The signal also comes when showField sets the text; showing_ filters that out, so only the
    // user's changes count as pending.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            textModified_ = true;
    });
    link_.setFieldName(fieldName);
    setDataSource(source);
}

DBMemo::DBMemo(const QString &name, DataSource *source, const QString &fieldName, QWidget *parent)
    : DBMemo(source, fieldName, parent)
{
    setObjectName(name);
}

bool DBMemo::event(QEvent *event)
{
    if (event->type() == QEvent::ReadOnlyChange)
        readOnlyChanged();
    return QPlainTextEdit::event(event);
}

void DBMemo::showField()
{
    const Field *f = field();
    followFieldLock(isReadOnly(), [this](bool on) { setReadOnly(on); });
    const QString text = f ? f->text() : QString();
    textModified_ = false;
    // Setting the text again would lose the cursor and the undo history, so an equal text is left
    // in place. The pending flag is cleared all the same.
    if (toPlainText() == text)
        return;
    showing_ = true;
    setPlainText(text);
    showing_ = false;
}

void DBMemo::writeField()
{
    if (!textModified_)
        return;
    Field *f = field();
    if (!f)
        return;
    const QString value = toPlainText();
    // On failure the memo returns to the field's value and the exception goes on, so updateData's
    // caller hears of it too.
    try {
        if (!(value.isEmpty() && f->isNull()))
            f->setText(value);
    } catch (...) {
        showField();
        throw;
    }
    textModified_ = false;
}

bool DBMemo::commit()
{
    if (!textModified_)
        return true;
    const bool ok = writeGuarded(
        [this] {
            // Read before the edit starts: it tells whether edit caused a refresh that replaced
            // the typed text.
            const bool wasEditing = link_.dataSet() && link_.dataSet()->isEditing();
            const QString typed = toPlainText();
            if (!link_.edit())
                return;
            if (!wasEditing) { // starting the edit showed the record again
                showing_ = true;
                setPlainText(typed);
                showing_ = false;
                // Set by hand because the text was put back with showing_ on. Otherwise writeField
                // would find nothing to write.
                textModified_ = true;
            }
            writeField();
        },
        [this] { showField(); });
    showField();
    return ok;
}

void DBMemo::keyPressEvent(QKeyEvent *event)
{
    noteParents(this); // typed in: what a focus-out then writes belongs to a whole window
    if (event->key() == Qt::Key_Escape) {
        if (textModified_)
            showField();
        event->ignore();
        return;
    }
    // Enter counts as a change here because it inserts a line break in a memo, so it needs the
    // edit as much as a letter does.
    if (changesText(event) || isEnter(event)) {
        if (!isReadOnly() && dataSource() && !link_.tryEdit()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DBMemo::contextMenuEvent(QContextMenuEvent *event)
{
    const bool lock = dataSource() && !isReadOnly() && !link_.canEdit();
    if (lock)
        setReadOnly(true);
    QPlainTextEdit::contextMenuEvent(event);
    if (lock)
        setReadOnly(false);
}

// Pasted and dropped text arrives here without a key press, so the edit is started here before the
// text goes in.
void DBMemo::insertFromMimeData(const QMimeData *source)
{
    noteParents(this);
    if (dataSource() && !link_.tryEdit())
        return;
    QPlainTextEdit::insertFromMimeData(source);
}

void DBMemo::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::PopupFocusReason && parentsWhole(this))
        commit();
    QPlainTextEdit::focusOutEvent(event);
}

// ---------------------------------------------------------------- DBText

DBText::DBText(DataSource *source, const QString &fieldName, QWidget *parent) : QLabel(parent)
{
    link_.setFieldName(fieldName);
    setDataSource(source);
}

DBText::DBText(const QString &name, DataSource *source, const QString &fieldName, QWidget *parent)
    : DBText(source, fieldName, parent)
{
    setObjectName(name);
}

void DBText::showField()
{
    const Field *f = link_.field();
    setText(f ? f->displayText() : QString());
}

// ---------------------------------------------------------------- DBComboBox

DBComboBox::DBComboBox(DataSource *source, const QString &fieldName, QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this](int index) { choose(index); });
    link_.setFieldName(fieldName);
    setDataSource(source);
}

DBComboBox::DBComboBox(const QString &name, DataSource *source, const QString &fieldName,
                       QWidget *parent)
    : DBComboBox(source, fieldName, parent)
{
    setObjectName(name);
}

// The values run parallel to the texts; when there are none, the texts themselves are what the
// field stores.
void DBComboBox::setItems(const QStringList &texts, const QStringList &values)
{
    clear();
    addItems(texts);
    values_ = values;
    // Qt selects the first entry when an empty combo is filled. Without this an unbound combo
    // would show a choice that nobody made.
    setCurrentIndex(-1);
    showField();
}

QStringList DBComboBox::items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

int DBComboBox::indexOfValue(const QString &value) const
{
    return indexIgnoringCase(values_.isEmpty() ? items() : values_, value);
}

QString DBComboBox::value() const
{
    const int i = currentIndex();
    if (i < 0)
        return {};
    return values_.isEmpty() ? itemText(i) : values_.value(i);
}

void DBComboBox::setValue(const QString &value)
{
    setCurrentIndex(indexOfValue(value));
}

void DBComboBox::showField()
{
    // Without a data source the selection itself is the value, so a refresh must not touch it.
    if (!dataSource())
        return;
    const Field *f = field();
    setCurrentIndex(f && !f->isNull() ? indexOfValue(f->asString()) : -1);
}

bool DBComboBox::userMayChoose() const
{
    return !dataSource() || link_.canEdit();
}

void DBComboBox::choose(int index)
{
    if (dataSource()) {
        // Starting the edit shows the record again, which resets the list: keep the choice.
        if (!link_.tryEdit()) {
            showField();
            return;
        }
        Field *f = field();
        const QString v = values_.isEmpty() ? itemText(index) : values_.value(index);
        // The comparison is exact, while indexOfValue ignores case. A field holding "a" shows the
        // item "A", and choosing that item does write "A".
        if (!f->isNull() && f->asString() == v) {
            showField(); // the same item again: nothing to write
            return;
        }
        if (!writeGuarded([&] { f->setAsString(v); }, [this] { showField(); }))
            return;
        showField();
    }
    // Reached by a successful write, and by each choice in an unbound combo, where Qt has already
    // moved the selection.
    if (onChange)
        onChange();
}

void DBComboBox::showPopup()
{
    if (userMayChoose())
        QComboBox::showPopup();
}

void DBComboBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool passes = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape
                        || isEnter(event) || (event->modifiers() & Qt::ControlModifier);
    // Keys that could change the entry are swallowed while the field cannot be edited. Focus,
    // confirm, Escape and Ctrl keys still reach Qt.
    if (!passes && !userMayChoose()) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void DBComboBox::wheelEvent(QWheelEvent *event)
{
    if (!userMayChoose()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

// ---------------------------------------------------------------- DBCheckBox

DBCheckBox::DBCheckBox(DataSource *source, const QString &fieldName, QWidget *parent)
    : QCheckBox(parent)
{
    link_.setFieldName(fieldName);
    setDataSource(source);
}

DBCheckBox::DBCheckBox(const QString &name, const QString &caption, DataSource *source,
                       const QString &fieldName, QWidget *parent)
    : DBCheckBox(source, fieldName, parent)
{
    setObjectName(name);
    setText(caption);
}

void DBCheckBox::showField()
{
    if (!dataSource())
        return;
    const Field *f = field();
    bool on = false;
    if (f && !f->isNull()) {
        if (f->dataType() == FieldType::Boolean)
            on = f->asBoolean();
        else
            on = indexIgnoringCase(valueChecked_.split(u';'), f->asString()) >= 0;
    }
    setChecked(on);
}

// Qt calls this on a click. A bound box does not toggle itself: the new state is written to the
// field and showField then sets the mark, so a refused write leaves the box as it was.
void DBCheckBox::nextCheckState()
{
    if (!dataSource()) {
        QCheckBox::nextCheckState();
        if (onChange)
            onChange();
        return;
    }
    // Worked out before the edit starts, because the refresh that follows may reset the mark.
    const bool on = !isChecked();
    if (!link_.tryEdit()) {
        showField();
        return;
    }
    Field *f = field();
    const bool ok = writeGuarded(
        [&] {
            // Several texts may read as checked, but only the first is written: with "Y;1" a
            // checked box stores "Y".
            if (f->dataType() == FieldType::Boolean)
                f->setAsBoolean(on);
            else
                f->setAsString(on ? valueChecked_.section(u';', 0, 0)
                                  : valueUnchecked_.section(u';', 0, 0));
        },
        [this] { showField(); });
    showField();
    if (ok && onChange)
        onChange();
}

// ---------------------------------------------------------------- DBRadioGroup

namespace {

// A radio button that leaves the choice to its group (which may refuse it).
class GroupRadioButton : public QRadioButton {
public:
    GroupRadioButton(const QString &text, DBRadioGroup *group, int index)
        : QRadioButton(text), group_(group), index_(index)
    {
        // With Qt's own exclusivity a click would switch the buttons by itself, and the group
        // could not be set back to no choice.
        setAutoExclusive(false);
    }

protected:
    // The click only reports its index. The mark moves when the group calls check, so a refused
    // choice does not show.
    void nextCheckState() override { group_->choose(index_); }

private:
    DBRadioGroup *group_;
    int index_;
};

} // namespace

DBRadioGroup::DBRadioGroup(DataSource *source, const QString &fieldName, QWidget *parent)
    : QGroupBox(parent)
{
    // setItems casts the layout to a grid without checking, so this layout must stay in place.
    new QGridLayout(this);
    link_.setFieldName(fieldName);
    setDataSource(source);
}

DBRadioGroup::DBRadioGroup(const QString &name, const QString &title, DataSource *source,
                           const QString &fieldName, QWidget *parent)
    : DBRadioGroup(source, fieldName, parent)
{
    setObjectName(name);
    setTitle(title);
}

void DBRadioGroup::setItems(const QStringList &texts, const QStringList &values, int columns)
{
    // The old buttons are deleted at once. setItems must therefore not be called from onChange,
    // which runs inside a button's click.
    qDeleteAll(buttons_);
    buttons_.clear();
    items_ = texts;
    values_ = values;
    auto *grid = static_cast<QGridLayout *>(layout());
    columns = std::max(1, columns);
    // Rounds up and fills column by column: five texts in two columns need (5 + 1) / 2 = 3 rows,
    // so index 3 lands in row 0 of column 1.
    const int rows = (int(texts.size()) + columns - 1) / columns;
    for (int i = 0; i < texts.size(); ++i) {
        auto *b = new GroupRadioButton(texts[i], this, i);
        b->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
        grid->addWidget(b, i % std::max(1, rows), i / std::max(1, rows));
        buttons_ << b;
    }
    index_ = -1;
    showField();
}

QRadioButton *DBRadioGroup::button(int index) const { return buttons_.value(index); }

QString DBRadioGroup::value() const
{
    if (index_ < 0)
        return {};
    return values_.isEmpty() ? items_.value(index_) : values_.value(index_);
}

// An index out of range clears the choice. setChecked does not pass through nextCheckState, so
// marking the buttons here does not come back to choose.
void DBRadioGroup::check(int index)
{
    index_ = (index >= 0 && index < buttons_.size()) ? index : -1;
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setChecked(i == index_);
}

void DBRadioGroup::setItemIndex(int index) { check(index); }

void DBRadioGroup::showField()
{
    if (!dataSource())
        return;
    const Field *f = link_.field();
    check(f && !f->isNull() ? indexIgnoringCase(values_.isEmpty() ? items_ : values_, f->asString())
                            : -1);
}

void DBRadioGroup::choose(int index)
{
    // A click on the chosen button does nothing: it writes no value, calls no handler and cannot
    // clear the choice.
    if (index == index_)
        return;
    if (dataSource()) {
        if (!link_.tryEdit()) {
            showField();
            return;
        }
        Field *f = link_.field();
        const QString v = values_.isEmpty() ? items_.value(index) : values_.value(index);
        // On failure the restore step has already put the old mark back, so the method leaves
        // without calling onChange.
        if (!writeGuarded([&] { f->setAsString(v); }, [this] { showField(); }))
            return;
        showField();
    } else {
        check(index);
    }
    if (onChange)
        onChange();
}

} // namespace vx
