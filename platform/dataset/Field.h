#pragma once
// One field of a client dataset: its definition, its display properties and typed access to
// the value it holds in the dataset's current record.

#include "platform/connection/Value.h"
#include "platform/connection/Wire.h"
#include "platform/dataset/DataSetTypes.h"
#include "platform/format/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <functional>
#include <memory>

namespace vx {

class ClientDataSet;

class Field {
public:
    Field(const Field &) = delete;
    Field &operator=(const Field &) = delete;

    ClientDataSet *dataSet() const { return dataSet_; }
    int index() const { return index_; } // position in the dataset's field list

    // Definition.
    const QString &fieldName() const { return name_; }
    FieldType dataType() const { return type_; }
    FieldKind fieldKind() const { return kind_; }
    bool isCalculated() const { return kind_ == FieldKind::Calculated; }
    bool isLookup() const { return kind_ == FieldKind::Lookup; }
    // Declared by the window (addField and the like), not made from a column the server sent.
    bool isDeclared() const { return declared_; }
    int size() const { return size_; }
    void setSize(int size) { size_ = size; }
    int precision() const { return precision_; }
    int scale() const { return scale_; }
    void setPrecision(int precision, int scale) { precision_ = precision; scale_ = scale; }
    bool isKey() const { return key_; }
    void setKey(bool key) { key_ = key; }
    // Whether the server read this field from the provider's table as stored (FieldDef::fromTable).
    bool fromTable() const { return fromTable_; }

    // Display and editing properties.
    QString displayLabel() const { return label_.isEmpty() ? name_ : label_; }
    void setDisplayLabel(const QString &label) { label_ = label; }
    bool required() const { return required_; }
    void setRequired(bool required) { required_ = required; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    const QString &displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString &format) { displayFormat_ = format; }
    const QString &editFormat() const { return editFormat_; }
    void setEditFormat(const QString &format) { editFormat_ = format; }
    const QString &editMask() const { return editMask_; }
    void setEditMask(const QString &mask) { editMask_ = mask; }
    int displayWidth() const { return displayWidth_; }
    void setDisplayWidth(int width) { displayWidth_ = width; }

    // Lookup fields: keyFields of this dataset matched against lookupKeyFields of
    // lookupDataSet; the field shows lookupResultField of the matching record.
    const QString &keyFields() const { return keyFields_; }
    // nullptr once the lookup dataset is gone.
    ClientDataSet *lookupDataSet() const { return lookupDataSet_ ? *lookupDataSet_ : nullptr; }
    const QString &lookupKeyFields() const { return lookupKeyFields_; }
    const QString &lookupResultField() const { return lookupResultField_; }
    void setLookup(const QString &keyFields, ClientDataSet *lookupDataSet,
                   const QString &lookupKeyFields, const QString &lookupResultField);

    // Value of the current record. Reading never throws for a type mismatch: a null reads
    // as 0, "" or an invalid date; a text that is no number reads as 0.
    bool isNull() const;
    QString asString() const;       // numbers with decimal comma, dates dd/MM/yyyy
    qint64 asInteger() const;
    double asFloat() const;
    Decimal asDecimal() const;
    Currency asCurrency() const;
    QDateTime asDateTime() const;
    QDate asDate() const;
    QTime asTime() const;
    bool asBoolean() const;
    QByteArray asBytes() const;
    Value value() const;            // wire form: decimals and dates as canonical text
    Value oldValue() const;         // as read from the server (null for an inserted record)
    Value newValue() const { return value(); }

    // Writing needs the dataset in edit or insert state (or inside onCalcFields for
    // calculated fields). A value onValidate refuses (by throwing) is not stored.
    void setAsString(const QString &text);
    void setAsInteger(qint64 v);
    void setAsFloat(double v);
    void setAsDecimal(const Decimal &v);
    void setAsCurrency(Currency v);
    void setAsDateTime(const QDateTime &v);
    void setAsDate(const QDate &v);
    void setAsTime(const QTime &v);
    void setAsBoolean(bool v);
    void setAsBytes(const QByteArray &v);
    void setValue(const Value &v);  // wire form, as value() gives
    void clear();                   // null

    // Texts for controls: text() is the editing text, displayText() the formatted one;
    // onGetText replaces both, setText goes through onSetText when set.
    QString text() const;
    QString displayText() const;
    void setText(const QString &text);

    // Events.
    std::function<void(Field &)> onChange;
    std::function<void(Field &)> onValidate; // reads the new value; throw to refuse it
    std::function<QString(const Field &, bool displayText)> onGetText;
    std::function<void(Field &, const QString &)> onSetText;

private:
    friend class ClientDataSet;
    Field(ClientDataSet *ds, const QString &name, FieldType type, FieldKind kind, int size);

    ClientDataSet *dataSet_;
    int index_ = -1;
    int column_ = -1; // column of the row store
    QString name_;
    FieldType type_;
    FieldKind kind_;
    int size_ = 0;
    int precision_ = 0;
    int scale_ = 0;
    bool key_ = false;
    bool required_ = false;
    bool readOnly_ = false;
    bool fromTable_ = false;
    bool visible_ = true;
    bool declared_ = false; // survives close and reopen, even when the server does not send it
    int displayWidth_ = 0;
    QString label_;
    QString displayFormat_;
    QString editFormat_;
    QString editMask_;
    QString keyFields_;
    std::shared_ptr<ClientDataSet *const> lookupDataSet_; // the dataset's liveness cell
    QString lookupKeyFields_;
    QString lookupResultField_;
};

} // namespace vx
