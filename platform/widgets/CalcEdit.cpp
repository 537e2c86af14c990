/*
 * Keeps one decimal behind a line edit, in the bound field or, without a data source, in own_.
 * Text becomes a value through typedValue, which storeText and acceptText share; a value becomes
 * text through textOf, plain while editing and in the display format otherwise. filterChar limits
 * single characters and acceptsTyped the whole text.
 */
#include "platform/widgets/CalcEdit.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"

namespace vx {

DBCalcEdit::DBCalcEdit(DataSource *source, const QString &fieldName, QWidget *parent)
    : DataLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bind(source, fieldName);
}

DBCalcEdit::DBCalcEdit(const QString &name, DataSource *source, const QString &fieldName,
                       QWidget *parent)
    : DBCalcEdit(source, fieldName, parent)
{
    setObjectName(name);
}

void DBCalcEdit::setDisplayFormat(const QString &pattern)
{
    displayFormat_ = pattern;
    // Text the user has changed but not yet written stays as typed; the new pattern then applies
    // the next time the value is shown.
    if (!isTextModified())
        showField();
}

QString DBCalcEdit::textOf(const Decimal &value, bool editing) const
{
    if (editing || displayFormat_.isEmpty())
        return floatToStr(value);
    return formatFloat(displayFormat_, value);
}

Decimal DBCalcEdit::value() const
{
    if (!isBound())
        return own_.value_or(Decimal());
    const Field *f = field();
    return f ? f->asDecimal() : Decimal();
}

Decimal DBCalcEdit::valueAsTyped() const
{
    return hasFocus() ? strToDecimalDef(withoutThousands(text())) : value();
}

bool DBCalcEdit::isEmpty() const
{
    if (!isBound())
        return !own_.has_value();
    const Field *f = field();
    return !f || f->isNull();
}

std::optional<Decimal> DBCalcEdit::typedValue() const
{
    const QString t = text().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // The check sees the text as typed, before withoutThousands alters it.
    if (!isWellFormedNumber(t, numberForm()))
        throw ConvertError(notANumberText(t));
    return strToDecimal(withoutThousands(t));
}

QString DBCalcEdit::fieldText(const Field &f, bool editing) const
{
    if (f.isNull())
        return {};
    // With no pattern the field formats itself; while editing, the plain number is needed, so this
    // is skipped.
    if (!editing && displayFormat_.isEmpty())
        return f.displayText();
    return textOf(f.asDecimal(), editing);
}

void DBCalcEdit::storeText(Field &f)
{
    const std::optional<Decimal> v = typedValue();
    if (!v) {
        if (!f.isNull())
            f.clear();
        return;
    }
    f.setAsDecimal(*v);
}

void DBCalcEdit::acceptText() { own_ = typedValue(); }

void DBCalcEdit::showOwnValue(bool editing)
{
    setShownText(own_ ? textOf(*own_, editing) : QString());
}

void DBCalcEdit::setValue(const std::optional<Decimal> &value)
{
    if (!isBound()) {
        own_ = value;
        showField();
        return;
    }
    // If the record cannot enter edit, nothing is written and the current value is shown again.
    if (!link_.tryEdit()) {
        showField();
        return;
    }
    writeGuarded(
        [&] {
            Field *f = field();
            if (value)
                f->setAsDecimal(*value);
            else
                f->clear();
        },
        [this] { showField(); });
    showField();
}

QChar DBCalcEdit::filterChar(QChar c) const
{
    // With dotAsComma_ on, typing 1.5 gives 1,5; with it off the dot is dropped.
    if (c == u'.') {
        if (!dotAsComma_)
            return {};
        c = u',';
    }
    return c.isDigit() || c == u',' || c == u'-' ? c : QChar();
}

NumberForm DBCalcEdit::numberForm() const
{
    const Field *f = isBound() ? field() : nullptr;
    return f ? numberFormOf(*f).value_or(NumberForm()) : NumberForm();
}

bool DBCalcEdit::acceptsTyped(const QString &text) const { return isNumberBeingTyped(text, numberForm()); }

} // namespace vx
