#pragma once
// Data-aware controls: each shows one field of a data source's current record and writes
// what the user enters back into it. A control writes when it loses the focus, when Enter
// is pressed in it and when the dataset posts; choices (combos, check boxes, radio groups)
// write at once. Typing or choosing starts an edit only through the data source (so not
// while its automatic edit is off and the dataset is browsing); a value the field refuses
// is reported with the exception's text and the control shows the field's value again. A
// number field takes only a well-formed number as typed (vx::isNumberBeingTyped), and a control
// whose field takes no value (read-only, calculated, lookup) is read-only and looks so.
//
//   dbedtDescricao = form.field("Descrição", "dbedtDescricao",
//                               new vx::DBEdit(Ds_padrao, "Descricao"));
//
// Without a data source the combos, check box, radio group, date and calculator edits work
// as plain controls holding their own value.
//
// Lookup combos: DBLookupComboBox.h; date edits: DBDateEdit.h; calculator edit: CalcEdit.h.

#include "platform/dataset/DataSource.h"
#include "platform/format/Format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

#include <functional>
#include <optional>

class QRadioButton;

namespace vx {

class Field;

// The link of one control to one field. The control implements Client; the link tells it
// when to show the field again and when to write its pending value.
class FieldLink final : public DataLink {
public:
    class Client {
    public:
        virtual ~Client() = default;
        virtual void showField() = 0;  // show the field's current value (drops pending input)
        virtual void writeField() = 0; // write pending input into the field; throws when refused
        // The dataset or data source went away: show no field, calling none of the owner's
        // handlers (the owner may be being destroyed).
        virtual void fieldGone() { showField(); }
    };

    explicit FieldLink(Client &client) : client_(client) {}

    const QString &fieldName() const { return fieldName_; }
    void setFieldName(const QString &name);
    // The bound field, nullptr while inactive or when the dataset has no such field.
    Field *field() const;

    // The field can take a value: active link, a data field that is not read-only.
    bool canModify() const;
    // The user may change the value now: the dataset is editing, or the data source's
    // automatic edit would start an edit.
    bool canEdit() const;
    // Puts the dataset into edit state when the data source allows it; true when editing.
    bool edit();
    // edit() for user actions: a failure is shown (vx::Abort stays silent); false then.
    bool tryEdit();

    void activeChanged() override { client_.showField(); }
    void dataSetChanged() override { client_.showField(); }
    void dataSetScrolled() override { client_.showField(); }
    void recordChanged(Field *field) override;
    void layoutChanged() override { client_.showField(); }
    void dataSetGone() override { client_.fieldGone(); }
    // The dataset also asks before it starts an edit; only an editing record takes values.
    void updateData() override;

private:
    Client &client_;
    QString fieldName_;
};

// The binding every data-aware control has: its field link and the accessors to it.
class FieldBound : protected FieldLink::Client {
public:
    FieldBound(const FieldBound &) = delete;
    FieldBound &operator=(const FieldBound &) = delete;

    DataSource *dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource *source) { link_.setDataSource(source); showField(); }
    const QString &dataField() const { return link_.fieldName(); }
    void setDataField(const QString &name) { link_.setFieldName(name); }
    Field *field() const { return link_.field(); }

    // Writes what the user entered and the control still holds into the field now, as
    // leaving the control does; false when the field refused it (the refusal was shown).
    // Choices write at once, so by default nothing is pending.
    virtual bool commit() { return true; }

protected:
    FieldBound() = default;
    ~FieldBound() override = default;

    // Makes the control read-only while its field takes no value (read-only, calculated, a
    // lookup), so that it looks as it behaves; a read-only state the window set is kept.
    // Called when the control shows the field, with its read-only state and setter.
    void followFieldLock(bool readOnly, const std::function<void(bool)> &setReadOnly);
    // The control's read-only state changed: the window's own call unless followFieldLock's.
    void readOnlyChanged()
    {
        if (!lockingByField_)
            lockedByField_ = false;
    }

    FieldLink link_{*this};

private:
    bool lockedByField_ = false;
    bool lockingByField_ = false;
};

// The form a number field is typed in (whole numbers without the decimal comma, an
// auto-increment key without a minus); nullopt for a field that is not a number, or whose
// window reads its text itself (onSetText).
std::optional<NumberForm> numberFormOf(const Field &field);

// Runs a write of user input; a refusal is shown as an error message (vx::Abort silently)
// and restore runs. Returns false when refused.
bool writeGuarded(const std::function<void()> &write, const std::function<void()> &restore);

// The base of the single-line data-aware edits (text, date, calculator).
class DataLineEdit : public QLineEdit, public FieldBound {
public:
    void bind(DataSource *source, const QString &fieldName);
    bool isBound() const { return link_.dataSource() != nullptr; }

    // Whether the user changed the text since it was last shown or written.
    bool isTextModified() const { return isModified(); }
    // Writes (bound) or takes (unbound) the typed text now, as leaving the control does.
    // A refused value is shown as an error and the previous value comes back; false then.
    bool commit() override;

    // Called after the user's input was written or taken.
    std::function<void()> onChange;

    // Pixels the bound field's widest value takes (vx::widestText), frame and buttons
    // included; 0 without a field. The edit is never laid out narrower.
    int valueWidth() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    explicit DataLineEdit(QWidget *parent);
    // The mask the value is laid out in (none by default).
    virtual QString valueMask() const { return {}; }
    bool event(QEvent *event) override;

    // The text to show for the bound field (editing: the control has the focus).
    virtual QString fieldText(const Field &field, bool editing) const = 0;
    // Writes the typed text into the bound field (throws when refused).
    virtual void storeText(Field &field) = 0;
    // Unbound: checks and keeps the typed text as the control's value (throws when refused).
    virtual void acceptText() {}
    // Unbound: shows the control's own value (editing: the control has the focus).
    virtual void showOwnValue(bool editing) { Q_UNUSED(editing); }
    // Field settings applied before showing (mask, maximum length).
    virtual void applyFieldSettings(const Field *field) { Q_UNUSED(field); }
    // A typed character the control refuses or changes; a null QChar refuses it.
    virtual QChar filterChar(QChar c) const { return c; }
    // Whether the control takes the text a typed character would make.
    virtual bool acceptsTyped(const QString &text) const { Q_UNUSED(text); return true; }

    void showField() override;
    void writeField() override;
    void setShownText(const QString &text); // keeps the cursor when nothing changes
    bool hasEditFocus() const { return focused_; }

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;


private:
    bool mayChangeText();
    QString textTyping(QChar c) const; // the text once c is typed over the selection or at the cursor
    bool startEditKeepingText();
    // A width the window fixed below the value's is widened to it.
    void fitValueWidth();
    bool focused_ = false;
    int valueWidth_ = 0;
    QString lastShown_; // the text last shown and what the edit made of it
    QString lastText_;
};

enum class CharCase { Normal, Upper, Lower };

// Bound text edit: the field's edit mask (or the control's own), maximum length from the
// field's size, character case, password echo (setEchoMode) and read-only (setReadOnly).
class DBEdit : public DataLineEdit {
public:
    explicit DBEdit(DataSource *source = nullptr, const QString &fieldName = {},
                    QWidget *parent = nullptr);
    DBEdit(const QString &name, DataSource *source, const QString &fieldName,
           QWidget *parent = nullptr);

    // A mask in the classic "mask;save;blank" form; empty uses the field's own edit mask.
    const QString &editMask() const { return ownMask_; }
    void setEditMask(const QString &mask);
    QString effectiveMask() const;
    CharCase charCase() const { return charCase_; }
    void setCharCase(CharCase c) { charCase_ = c; }

protected:
    QString fieldText(const Field &field, bool editing) const override;
    void storeText(Field &field) override;
    void applyFieldSettings(const Field *field) override;
    QChar filterChar(QChar c) const override;
    bool acceptsTyped(const QString &text) const override;
    QString valueMask() const override { return effectiveMask(); }

private:
    // The form of the bound number field typed without a mask.
    std::optional<NumberForm> numberForm() const;
    void applyMask(const QString &mask);
    QString caseOf(const QString &text) const;
    QString ownMask_;
    QString appliedMask_;
    CharCase charCase_ = CharCase::Normal;
    bool maskCheckQueued_ = false;
};

// Bound multi-line text. Tab moves the focus; Enter is a new line.
class DBMemo : public QPlainTextEdit, public FieldBound {
public:
    explicit DBMemo(DataSource *source = nullptr, const QString &fieldName = {},
                    QWidget *parent = nullptr);
    DBMemo(const QString &name, DataSource *source, const QString &fieldName,
           QWidget *parent = nullptr);

    bool commit() override;

protected:
    void showField() override;
    void writeField() override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    bool textModified_ = false;
    bool showing_ = false;
};

// Bound label: the field's display text.
class DBText : public QLabel, public FieldBound {
public:
    explicit DBText(DataSource *source = nullptr, const QString &fieldName = {},
                    QWidget *parent = nullptr);
    DBText(const QString &name, DataSource *source, const QString &fieldName,
           QWidget *parent = nullptr);


private:
    void showField() override;
    void writeField() override {}
};

// A drop-down list whose items stand for stored values ("Sim"/"Não" <-> "S"/"N"). Without
// values the item texts are stored. Bound, choosing an item writes its value at once; a
// field value matching no item (compared ignoring case) shows no item. Unbound it keeps
// the chosen item.
class DBComboBox : public QComboBox, public FieldBound {
public:
    explicit DBComboBox(DataSource *source = nullptr, const QString &fieldName = {},
                        QWidget *parent = nullptr);
    DBComboBox(const QString &name, DataSource *source, const QString &fieldName,
               QWidget *parent = nullptr);


    void setItems(const QStringList &texts, const QStringList &values = {});
    QStringList items() const;
    const QStringList &values() const { return values_; }
    // The stored value of the current item ("" with no item).
    QString value() const;
    // Unbound: selects the item of this value (none when no item has it).
    void setValue(const QString &value);
    int indexOfValue(const QString &value) const;

    // Called after the user chose an item (and it was written).
    std::function<void()> onChange;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void showField() override;
    void writeField() override {}
    void choose(int index);
    bool userMayChoose() const;
    QStringList values_;
};

// Bound check box: checked when the field holds valueChecked (several values may be given
// separated by ';', the first is written), unchecked otherwise (NULL included). Boolean
// fields use true/false.
class DBCheckBox : public QCheckBox, public FieldBound {
public:
    explicit DBCheckBox(DataSource *source = nullptr, const QString &fieldName = {},
                        QWidget *parent = nullptr);
    DBCheckBox(const QString &name, const QString &caption, DataSource *source,
               const QString &fieldName, QWidget *parent = nullptr);


    const QString &valueChecked() const { return valueChecked_; }
    void setValueChecked(const QString &v) { valueChecked_ = v; showField(); }
    const QString &valueUnchecked() const { return valueUnchecked_; }
    void setValueUnchecked(const QString &v) { valueUnchecked_ = v; showField(); }

    // Called after the user changed the state (and it was written).
    std::function<void()> onChange;

protected:
    void nextCheckState() override;

private:
    void showField() override;
    void writeField() override {}
    QString valueChecked_ = QStringLiteral("S");
    QString valueUnchecked_ = QStringLiteral("N");
};

// Bound radio group: one button per item; the field holds the chosen item's value (the
// item text when no values are given). Buttons are named <objectName>_<index>.
class DBRadioGroup : public QGroupBox, public FieldBound {
public:
    explicit DBRadioGroup(DataSource *source = nullptr, const QString &fieldName = {},
                          QWidget *parent = nullptr);
    DBRadioGroup(const QString &name, const QString &title, DataSource *source,
                 const QString &fieldName, QWidget *parent = nullptr);


    void setItems(const QStringList &texts, const QStringList &values = {}, int columns = 1);
    const QStringList &items() const { return items_; }
    const QStringList &values() const { return values_; }
    QRadioButton *button(int index) const;
    int itemIndex() const { return index_; }
    void setItemIndex(int index); // unbound: selects; -1 for none
    QString value() const;        // the chosen item's value ("" with none)

    std::function<void()> onChange;

    void choose(int index); // as a click on the index-th button

private:
    void showField() override;
    void writeField() override {}
    void check(int index);
    QStringList items_;
    QStringList values_;
    QList<QRadioButton *> buttons_;
    int index_ = -1;
};

} // namespace vx
