#pragma once
// Calculator edit: an exact decimal typed with the decimal comma, shown right-aligned in
// its display format ("#,##0.00", the classic number patterns) while it does not have the
// focus, and as the plain number while it is edited. An empty edit writes NULL. It takes
// only a well-formed number as typed (vx::isNumberBeingTyped); a pasted text that is none is
// refused with its message. With
// setDotAsComma(true) the "." key (the thousands separator of the keypad) types the
// decimal comma, for rates and amounts where the windows ask for it.
// Without a data source the edit keeps its own value (value / setValue).

#include "platform/format/Decimal.h"
#include "platform/widgets/DataControls.h"

#include <optional>

namespace vx {

class DBCalcEdit : public DataLineEdit {
public:
    explicit DBCalcEdit(DataSource *source = nullptr, const QString &fieldName = {},
                        QWidget *parent = nullptr);
    DBCalcEdit(const QString &name, DataSource *source, const QString &fieldName,
               QWidget *parent = nullptr);

    // Empty: the field's own display text (bound) or the general number form.
    const QString &displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString &pattern);
    bool dotAsComma() const { return dotAsComma_; }
    void setDotAsComma(bool on) { dotAsComma_ = on; }

    // The value shown (bound: the field's); zero when empty.
    Decimal value() const;
    // While the edit has the focus, the number being typed (zero when empty or not yet a
    // number); otherwise value().
    Decimal valueAsTyped() const;
    bool isEmpty() const;
    // Unbound: sets the value (nullopt empties the edit). Bound: writes the field as the
    // user's input would.
    void setValue(const std::optional<Decimal> &value);

protected:
    QString fieldText(const Field &field, bool editing) const override;
    void storeText(Field &field) override;
    void acceptText() override;
    void showOwnValue(bool editing) override;
    QChar filterChar(QChar c) const override;
    bool acceptsTyped(const QString &text) const override;

private:
    NumberForm numberForm() const; // the bound field's; any decimal unbound
    QString textOf(const Decimal &value, bool editing) const;
    std::optional<Decimal> typedValue() const; // throws ConvertError

    QString displayFormat_;
    bool dotAsComma_ = false;
    std::optional<Decimal> own_;
};

using CalcEdit = DBCalcEdit;

} // namespace vx
