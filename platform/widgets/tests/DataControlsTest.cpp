// Data-aware edit controls driven as a user would: typing, leaving, Enter, choosing, and the
// dataset's own changes coming back into the controls.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/ReadOnlyLook.h"
#include "tests/support/Harness.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace vx::test;
using vx::ClientDataSet;
using vx::DataSetState;
using vx::Decimal;
using vx::FieldType;
using vx::Value;

namespace {

// A register's main dataset: two records.
struct Cadastro {
    // Declared before ds because ds is built from its address; members are destroyed in reverse
    // order, so the data source goes before the dataset it points to.
    ClientDataSet cds{"cdsCadastro"};
    vx::DataSource ds{&cds};

    // The fields have to exist before createDataSet(), and the dataset has to be open before
    // appendRecord(). The tests count on this layout and these values, so a changed one shows up
    // in many expectations.
    Cadastro()
    {
        cds.addField("ID", FieldType::Integer);
        cds.addField("Descricao", FieldType::String, 20);
        cds.addField("CNPJ_CPF", FieldType::String, 15);
        cds.addField("Ativo", FieldType::String, 1);
        cds.addField("Tipo_de_Pessoa", FieldType::String, 1);
        cds.addField("Data", FieldType::Date);
        cds.addField("Momento", FieldType::DateTime);
        cds.addField("Valor", FieldType::BCD)->setPrecision(15, 2);
        cds.addField("ID_Tipo", FieldType::Integer);
        cds.addField("Observacao", FieldType::Memo);
        cds.addField("Bloqueado", FieldType::Boolean);
        cds.createDataSet();
        // Values go by position, in the order of the addField() calls: the 2 near the end is
        // ID_Tipo and the closing 0 is Bloqueado. "10.5" is written with a dot here although the
        // controls show and take a comma.
        cds.appendRecord({1, "Bobina", "12345678901", "S", "F", "2016-06-15", Value(),
                          "10.5", 2, "obs", 0});
        // This record leaves CNPJ_CPF, both dates, Valor, ID_Tipo and Observacao NULL, so a test
        // that scrolls to it sees how a control shows a field without a value.
        cds.appendRecord({2, "Chapa", Value(), "N", "J", Value(), Value(), Value(), Value(),
                          Value(), 1});
        // Tests start on "Bobina"; a single next() takes them to "Chapa".
        cds.first();
    }

    vx::Field *field(const char *name) { return cds.fieldByName(name); }
};

// A window with the control under test and a plain edit to move the focus to.
struct Window {
    // Controls become children of this widget and are destroyed with it. The tests declare their
    // datasets before the Window, so the controls are gone before the data source they are bound
    // to.
    QWidget window;
    QLineEdit *other = nullptr;

    // The plain edit comes first, so it has the focus when the window is shown.
    Window()
    {
        window.setObjectName("frmTeste");
        // Giving the window as parent installs the layout, which is how add() finds it again
        // through window.layout(). It must therefore come before the first add().
        new QVBoxLayout(&window);
        other = add(new QLineEdit, "edtOutro");
    }

    // Returns the control with its own type, so a test can create, name and place it in one
    // expression and still call the methods of its class. Adding it to the layout hands its
    // ownership to the window.
    template <class W>
    W *add(W *control, const QString &name)
    {
        control->setObjectName(name);
        // At its own size: a click in the middle of a check box then lands on its caption.
        static_cast<QVBoxLayout *>(window.layout())->addWidget(control, 0, Qt::AlignLeft);
        return control;
    }

    void show() { showWindow(&window); }
};

// Chooses an entry of a combo by typing its first letters, as a user does on a closed list.
void chooseByKeys(QComboBox *combo, const QString &letters)
{
    // The letters have to lead to one entry only: with "Sim" and "Não" in the list, "N" selects
    // "Não". No popup is opened, so the choice takes effect with the key.
    typeText(combo, letters);
}

} // namespace

// ---------------------------------------------------------------- DBEdit

TEST(DBEdit, TypedText_WrittenWhenLeaving)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Descricao"), "dbedtDescricao");
    w.show();

    // The two checks below keep apart what typing does at once and what it puts off: the dataset
    // goes from Browse to Edit, while the text waits in the control.
    replaceText(edit, "Perfil");
    EXPECT_EQ(data.cds.state(), DataSetState::Edit) << "typing started the edit";
    EXPECT_EQ(data.field("Descricao")->asString(), "Bobina") << "not written while typing";

    leave(edit);
    EXPECT_EQ(data.field("Descricao")->asString(), "Perfil");
}

// No leave() comes between the key and the check, so Enter itself has to write the text.
TEST(DBEdit, TypedText_WrittenWhenEnterPressed)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Descricao"), "dbedtDescricao");
    w.show();

    replaceText(edit, "Tubo");
    pressKey(edit, Qt::Key_Return);
    EXPECT_EQ(data.field("Descricao")->asString(), "Tubo");
}

// The dataset has to collect the waiting text from its controls before it saves; otherwise the
// record would be posted with "Bobina" and the typing lost.
TEST(DBEdit, TypedText_WrittenWhenDatasetPosts)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Descricao"), "dbedtDescricao");
    w.show();

    replaceText(edit, "Tira");
    data.cds.post(); // the focus is still in the edit
    EXPECT_EQ(data.cds.state(), DataSetState::Browse);
    EXPECT_EQ(data.field("Descricao")->asString(), "Tira");
}

// Nobody tells the edit to refresh: a scroll, a write by code, a cancel and a close each have to
// reach it through the data source.
TEST(DBEdit, RecordChangedElsewhere_ShowsNewValue)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Descricao"), "dbedtDescricao");
    w.show();
    EXPECT_EQ(edit->text(), "Bobina");

    data.cds.next();
    EXPECT_EQ(edit->text(), "Chapa") << "scroll";

    data.cds.edit();
    data.field("Descricao")->setAsString("Por código");
    EXPECT_EQ(edit->text(), "Por código") << "field written by code";

    // Cancelling drops the text written by code but does not move the cursor, so the edit goes
    // back to "Chapa" and not to "Bobina".
    data.cds.cancel();
    EXPECT_EQ(edit->text(), "Chapa") << "cancel";

    data.cds.close();
    EXPECT_EQ(edit->text(), "") << "closed dataset";
}

// A mask and what becomes of the typed digits, both in the field and on the screen. The mask text
// has parts split by semicolons, and the middle one decides whether the literals are stored:
// typing 01310100 stores 01310100 with 0 and 01310-100 with 1.
struct MaskCase {
    const char *mask;
    const char *typed;
    const char *stored;
    const char *shown;
};

TEST(DBEdit, MaskedEdit_StoresWithoutLiterals)
{
    // The user types digits alone and the mask supplies the punctuation. The last two rows differ
    // only in the middle part of the mask, so they look the same on screen and differ in the
    // field.
    const MaskCase cases[] = {
        {"999.999.999-99;0;_", "12345678901", "12345678901", "123.456.789-01"},
        {"99.999.999/9999-99;0;_", "12345678000199", "12345678000199", "12.345.678/0001-99"},
        {"99999-999;0;_", "01310100", "01310100", "01310-100"},
        {"99999-999;1;_", "01310100", "01310-100", "01310-100"},
    };
    for (const MaskCase &c : cases) {
        SCOPED_TRACE(c.mask);
        Cadastro data;
        // Set on the field before the edit is created, so the edit has to take its mask from the
        // field. The record already holds a value in this field, which the typing then replaces.
        data.field("CNPJ_CPF")->setEditMask(c.mask);
        Window w;
        auto *edit = w.add(new vx::DBEdit(&data.ds, "CNPJ_CPF"), "dbedtCNPJ_CPF");
        w.show();

        replaceText(edit, c.typed);
        leave(edit);
        EXPECT_EQ(data.field("CNPJ_CPF")->asString(), c.stored);
        EXPECT_EQ(edit->displayText(), c.shown);
    }
}

// Here the mask is given to the edit itself, after it is bound to a record. Nothing is typed and
// the window is never shown, so setting the mask alone has to format the stored 12345678901 again.
TEST(DBEdit, StoredDigits_ShownThroughMask)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "CNPJ_CPF"), "dbedtCNPJ_CPF");
    edit->setEditMask("999.999.999-99;0;_");
    EXPECT_EQ(edit->displayText(), "123.456.789-01");
}

TEST(DBEdit, MaskChangedByDataChangeHandler_AppliesToShownRecord)
{
    Cadastro data;
    data.field("CNPJ_CPF")->setEditMask("999.999.999-99;0;_");
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "CNPJ_CPF"), "dbedtCNPJ_CPF");
    // The window picks the mask after the controls have shown the record.
    data.ds.onDataChange = [&](vx::Field *) {
        // Picks the mask by the record shown: the first record is "F" and gets the mask of 11
        // digits, the second is "J" and gets the one of 14. A mask left over from the first record
        // could not hold the number written below.
        data.field("CNPJ_CPF")->setEditMask(data.field("Tipo_de_Pessoa")->asString() == "F"
                                                ? "999.999.999-99;0;_"
                                                : "99.999.999/9999-99;0;_");
    };
    w.show();
    data.cds.next();
    data.cds.edit();
    data.field("CNPJ_CPF")->setAsString("12345678000199");
    // Lets queued events run before the check, so the test holds whether the edit applies the new
    // mask at once or a little later.
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->displayText(), "12.345.678/0001-99");
}

// The letters change case as they are typed, not when they are written, so the edit already shows
// capitals before it is left.
TEST(DBEdit, UpperCase_StoresUpperCase)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Descricao"), "dbedtDescricao");
    edit->setCharCase(vx::CharCase::Upper);
    w.show();

    replaceText(edit, "chapa fina");
    EXPECT_EQ(edit->text(), "CHAPA FINA");
    leave(edit);
    EXPECT_EQ(data.field("Descricao")->asString(), "CHAPA FINA");
}

// The limit of 20 is not set on the control; it comes from the size given to addField(). Of the 24
// characters typed, the last four are dropped and the first 20 are stored.
TEST(DBEdit, MaximumLength_IsTheFieldSize)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Descricao"), "dbedtDescricao");
    w.show();
    EXPECT_EQ(edit->maxLength(), 20);

    replaceText(edit, "123456789012345678901234");
    leave(edit);
    EXPECT_EQ(data.field("Descricao")->asString(), "12345678901234567890");
}

// A key the control refuses must not start an edit either, hence the check of the state besides
// the text.
TEST(DBEdit, ReadOnlyControl_RefusesTyping)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Descricao"), "dbedtDescricao");
    edit->setReadOnly(true);
    w.show();

    typeText(edit, "x");
    EXPECT_EQ(edit->text(), "Bobina");
    EXPECT_EQ(data.cds.state(), DataSetState::Browse);
}

TEST(DBEdit, EscapeWhileTyping_ShowsFieldAgain)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Descricao"), "dbedtDescricao");
    w.show();

    replaceText(edit, "Errado");
    pressKey(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), "Bobina");
    // Escape has to drop the waiting input as well as the shown text; if only the display were
    // restored, leaving could still write "Errado".
    leave(edit);
    EXPECT_EQ(data.field("Descricao")->asString(), "Bobina");
}

TEST(DBEdit, ValueRefusedByValidate_ShowsMessageAndRestores)
{
    Cadastro data;
    // The handler reads the new value from the field itself, as asString() already returns it
    // here. Throwing refuses it, and the field is back at "Bobina" afterwards.
    data.field("Descricao")->onValidate = [](vx::Field &f) {
        if (f.asString() == "Proibido")
            throw vx::DataSetError("Descrição não permitida");
    };
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Descricao"), "dbedtDescricao");
    w.show();

    Messages messages;
    // Registered before the typing, since the message comes up while leave() is running. On this
    // path the control turns the exception into a message for the user instead of letting it out
    // of the event handling.
    messages.expect(Error, "Descrição não permitida");
    replaceText(edit, "Proibido");
    leave(edit);
    messages.verify();
    EXPECT_EQ(data.field("Descricao")->asString(), "Bobina");
    EXPECT_EQ(edit->text(), "Bobina");
}

// The same kind of refusal takes another way out when post() triggers the write: the exception
// reaches the caller of post(), which so learns that nothing was saved. The dataset stays in Edit,
// and the edit shows the field again.
TEST(DBEdit, ValueRefusedAtPost_StopsThePostAndRestores)
{
    Cadastro data;
    data.field("Descricao")->onValidate = [](vx::Field &f) {
        if (f.asString().isEmpty())
            throw vx::DataSetError("Informe a descrição");
    };
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Descricao"), "dbedtDescricao");
    w.show();

    replaceText(edit, "");
    EXPECT_THROW(data.cds.post(), vx::DataSetError);
    EXPECT_EQ(data.cds.state(), DataSetState::Edit);
    EXPECT_EQ(edit->text(), "Bobina");
}

// A paste sends the edit no key presses, so a control that started the edit only on keys would
// miss it. Starting the edit must not refresh the control either, or "Bobina" would overwrite the
// pasted text.
TEST(DBEdit, PasteWithoutKeys_StartsEditAndKeepsText)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Descricao"), "dbedtDescricao");
    w.show();
    edit->setFocus();
    QGuiApplication::clipboard()->setText("Colado");
    edit->selectAll();
    edit->paste(); // as the context menu does

    leave(edit);
    EXPECT_EQ(data.cds.state(), DataSetState::Edit);
    EXPECT_EQ(data.field("Descricao")->asString(), "Colado");
}

// The display shows substitutes for the characters, so what is stored has to come from the text
// and not from the displayed text.
TEST(DBEdit, PasswordEcho_StoresTypedText)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Descricao"), "dbedtSenha");
    edit->setEchoMode(QLineEdit::Password);
    w.show();

    replaceText(edit, "segredo");
    EXPECT_NE(edit->displayText(), "segredo");
    leave(edit);
    EXPECT_EQ(data.field("Descricao")->asString(), "segredo");
}

TEST(DBEdit, EnterWithRefusedValue_KeyStaysInTheEdit)
{
    Cadastro data;
    data.field("Descricao")->onValidate = [](vx::Field &f) {
        if (f.asString() == "Proibido")
            throw vx::DataSetError("Descrição não permitida");
    };
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Descricao"), "dbedtDescricao");
    int windowEnters = 0;
    // Counts the Return presses that reach the window. Qt passes a key press on to the parent when
    // the focused widget does not accept it, so the count tells whether the edit kept the key.
    struct EnterCounter : QObject {
        int &count;
        explicit EnterCounter(int &c) : count(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Return)
                ++count;
            // False lets the event go on as usual; the filter only watches.
            return false;
        }
    } counter(windowEnters);
    // Installed on the window and not on the edit, where it would see the key before the edit had
    // decided about it.
    w.window.installEventFilter(&counter);
    w.show();

    Messages messages;
    messages.expect(Error, "Descrição não permitida");
    replaceText(edit, "Proibido");
    pressKey(edit, Qt::Key_Return);
    messages.verify();
    // With a refused value the edit keeps Enter to itself. A window that acts on Enter would
    // otherwise go on although the value was not taken.
    EXPECT_EQ(windowEnters, 0);

    replaceText(edit, "Aceito");
    pressKey(edit, Qt::Key_Return);
    EXPECT_EQ(windowEnters, 1) << "an accepted value lets the window hear Enter";
    EXPECT_EQ(data.field("Descricao")->asString(), "Aceito");
}

// The user's comma is the decimal mark, while Decimal::fromString() is given a dot. Comparing as
// Decimal avoids the rounding of a floating-point value.
TEST(DBEdit, NumberField_WritesBrazilianText)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Valor"), "dbedtValor");
    w.show();

    replaceText(edit, "1234,56");
    leave(edit);
    EXPECT_EQ(data.field("Valor")->asDecimal(), Decimal::fromString(u"1234.56"));
}

// A number box takes only what keeps it a well-formed number: typed characters that would
// not are dropped, the cursor and the selection work as in any edit.
TEST(DBEdit, NumberField_TakesOnlyAWellFormedNumberAsTyped)
{
    // Each row puts a start text in the edit, places the cursor and types the keys one by one. In
    // the first row the cursor is at the end of "1,50": the comma is dropped, then 1, 5 and 0 are
    // taken, giving "1,50150". A dot after the 1 of "1234" leaves three digits behind it and is
    // kept; in "12345" it would leave four and is dropped.
    const struct {
        const char *field, *start, *keys, *shown;
        int cursor; // -1: the whole text selected
    } cases[] = {
        {"Valor", "1,50", "1,50", "1,50150", 4},  // after the number: no second comma
        {"Valor", "1,50", "-", "-1,50", 0},
        {"Valor", "-1,50", "-", "-1,50", 0},      // one minus
        {"Valor", "1,50", "-", "1,50", 2},        // only in front
        {"Valor", "1,50", "2,7", "2,7", -1},      // the selection is replaced
        {"Valor", "10", "x5", "150", 1},
        {"Valor", "1234", ".", "1.234", 1},       // a thousands dot where the display has one
        {"Valor", "12345", ".", "12345", 1},
        {"ID", "12", ",5", "125", 2},             // no decimals in a whole number
        {"ID", "12", "a-", "12", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.start + " + " + c.keys);
        Cadastro data;
        Window w;
        auto *edit = w.add(new vx::DBEdit(&data.ds, c.field), "dbedtNumero");
        w.show();
        replaceText(edit, c.start);
        // Placed after the start text has been typed, because typing moves the cursor and ends a
        // selection.
        if (c.cursor < 0)
            edit->selectAll();
        else
            edit->setCursorPosition(c.cursor);
        // Sent straight to the edit so that the keys act at the cursor or on the selection just
        // set.
        QTest::keyClicks(edit, c.keys);
        EXPECT_EQ(edit->text(), c.shown);
    }
}

// What is written is the number the user sees: thousands dots group, they never mark decimals;
// a pasted text that is no number is refused in Portuguese and the field stays as it was.
TEST(DBEdit, NumberField_ThousandsAreThousands_APastedTextThatIsNoNumberIsRefused)
{
    Cadastro data;
    Window w;
    auto *valor = w.add(new vx::DBEdit(&data.ds, "Valor"), "dbedtValor");
    auto *id = w.add(new vx::DBEdit(&data.ds, "ID"), "dbedtID");
    w.show();
    // Read as one thousand five hundred. Taking the dot for a decimal mark would store 1.5, a
    // thousandth of what the user sees.
    replaceText(valor, "1.500");
    leave(valor);
    EXPECT_EQ(data.field("Valor")->asDecimal(), Decimal(1500));
    replaceText(id, "-1.234");
    leave(id);
    EXPECT_EQ(data.field("ID")->asInteger(), -1234);

    // Texts that typing could not produce, because the edit drops the offending key; a paste
    // brings them in whole, so they are judged on leaving. "1.5" is refused and not read as 15 or
    // 1,5, since a single digit after the dot makes no group of thousands.
    const struct {
        vx::DBEdit *edit;
        const char *pasted, *message;
    } refused[] = {
        {valor, "1,501,50", "'1,501,50' não é um número válido"},
        {valor, "1.5", "'1.5' não é um número válido"},
        {id, "2,5", "'2,5' não é um número inteiro válido"},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.pasted);
        Messages messages;
        messages.expect(Error, QString::fromUtf8(r.message));
        r.edit->setFocus();
        QGuiApplication::clipboard()->setText(QString::fromLatin1(r.pasted));
        r.edit->selectAll();
        r.edit->paste();
        leave(r.edit);
        messages.verify();
        // Checked as "not the pasted text", which fits both fields without spelling out how each
        // shows its value.
        EXPECT_NE(r.edit->text(), QString::fromLatin1(r.pasted)) << "the edit shows the field again";
    }
    // Checked once after all the refusals: both fields still hold what was typed at the start.
    EXPECT_EQ(data.field("Valor")->asDecimal(), Decimal(1500));
    EXPECT_EQ(data.field("ID")->asInteger(), -1234);
}

// An edit whose field takes no value looks read-only and takes no typing; the window's own
// read-only state stays its own.
TEST(DBEdit, FieldThatTakesNoValue_MakesTheEditLookReadOnly)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Descricao"), "dbedtDescricao");
    auto *own = w.add(new vx::DBEdit(&data.ds, "Ativo"), "dbedtAtivo");
    // This edit is made read-only by the window before its field is, so that the end of the test
    // can tell the two reasons apart.
    own->setReadOnly(true);
    w.show();
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_FALSE(vx::looksReadOnly(edit));
    EXPECT_TRUE(vx::looksReadOnly(own));

    data.field("Descricao")->setReadOnly(true);
    data.field("Ativo")->setReadOnly(true);
    data.cds.next(); // the controls show the record again
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(vx::looksReadOnly(edit));
    typeText(edit, "x");
    EXPECT_EQ(edit->text(), "Chapa");

    data.field("Descricao")->setReadOnly(false);
    data.field("Ativo")->setReadOnly(false);
    // Lifting the field's read-only state frees only the edit that was locked because of it. The
    // control has to remember which lock is its own; with a single flag this scroll would unlock
    // dbedtAtivo as well.
    data.cds.first();
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_FALSE(vx::looksReadOnly(edit));
    EXPECT_TRUE(own->isReadOnly()) << "the window made it read-only itself";
}

// Any edit the window makes read-only shows it, and shows it no more once it takes typing again;
// a background the window chose is kept.
TEST(ReadOnlyLook, ReadOnlyEditsLookSo)
{
    // Plain Qt edits without a dataset: the look belongs to any edit in a window, not only to the
    // data-aware ones.
    Window w;
    auto *line = w.add(new QLineEdit, "edtTotalizadora");
    auto *text = w.add(new QPlainTextEdit, "mmoObservacao");
    auto *colour = w.add(new QLineEdit, "edtHostName");
    // Changes a copy of the palette and sets it again, which gives this edit a background of its
    // own before it becomes read-only.
    QPalette red = colour->palette();
    red.setColor(QPalette::Base, Qt::red);
    colour->setPalette(red);
    w.show();
    EXPECT_FALSE(vx::looksReadOnly(line));

    line->setReadOnly(true);
    text->setReadOnly(true);
    colour->setReadOnly(true);
    EXPECT_TRUE(vx::looksReadOnly(line));
    // The look consists in the edit's background taking the window's colour, so the box no longer
    // stands out as a place to type.
    EXPECT_EQ(line->palette().color(QPalette::Base), line->palette().color(QPalette::Window));
    EXPECT_TRUE(vx::looksReadOnly(text));
    // The chosen red wins over the read-only colour, so a colour that carries a meaning for the
    // user is not lost.
    EXPECT_EQ(colour->palette().color(QPalette::Base), QColor(Qt::red));

    line->setReadOnly(false);
    text->setReadOnly(false);
    EXPECT_FALSE(vx::looksReadOnly(line));
    EXPECT_FALSE(vx::looksReadOnly(text));
}

// The builder hands back the control it was given, after naming it and placing it in the window.
// The label's text also becomes the accessible name, which is what a screen reader announces for
// the edit.
TEST(DBEdit, BuiltWithFormBuilder_NamedAndLabelled)
{
    Cadastro data;
    QWidget window;
    vx::FormBuilder form(&window);
    auto *edit = form.field("Descrição", "dbedtDescricao", new vx::DBEdit(&data.ds, "Descricao"));
    EXPECT_EQ(find<vx::DBEdit>(&window, "dbedtDescricao"), edit);
    EXPECT_EQ(edit->text(), "Bobina");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Descrição");
}

// ---------------------------------------------------------------- automatic edit off

struct ReadOnlyCase {
    // One control and one user action. Functions are kept instead of controls because each case
    // needs a fresh window and dataset, and the common QWidget pointer lets one loop drive
    // different classes.
    const char *what;
    // Builds the control on the data source; returns it.
    std::function<QWidget *(Window &, Cadastro &)> make;
    // What the user tries.
    std::function<void(QWidget *)> act;
    // The field that must keep its value, read before and after the action.
    const char *field;
};

TEST(DataControls, AutoEditOff_UserCannotChangeTheRecord)
{
    const ReadOnlyCase cases[] = {
        {"edit", [](Window &w, Cadastro &d) { return w.add(new vx::DBEdit(&d.ds, "Descricao"), "c"); },
         [](QWidget *c) { typeText(c, "xyz"); }, "Descricao"},
        {"memo", [](Window &w, Cadastro &d) { return w.add(new vx::DBMemo(&d.ds, "Observacao"), "c"); },
         [](QWidget *c) { typeText(c, "xyz"); }, "Observacao"},
        {"combo",
         [](Window &w, Cadastro &d) {
             // The two lists run in parallel: the text at a position is shown for the value at the
             // same position, so "Não" stands for "N". Without the items the typed "N" would have
             // nothing to choose.
             auto *c = w.add(new vx::DBComboBox(&d.ds, "Ativo"), "c");
             c->setItems({"Sim", "Não"}, {"S", "N"});
             return c;
         },
         [](QWidget *c) { typeText(c, "N"); }, "Ativo"},
        {"check box", [](Window &w, Cadastro &d) { return w.add(new vx::DBCheckBox(&d.ds, "Ativo"), "c"); },
         [](QWidget *c) { click(static_cast<QAbstractButton *>(c)); }, "Ativo"},
        {"date", [](Window &w, Cadastro &d) { return w.add(new vx::DBDateEdit(&d.ds, "Data"), "c"); },
         [](QWidget *c) { replaceText(c, "01012020"); }, "Data"},
        {"calculator", [](Window &w, Cadastro &d) { return w.add(new vx::DBCalcEdit(&d.ds, "Valor"), "c"); },
         [](QWidget *c) { replaceText(c, "99"); }, "Valor"},
    };
    for (const ReadOnlyCase &c : cases) {
        SCOPED_TRACE(c.what);
        Cadastro data;
        // With this off, user input may not bring the dataset from Browse to Edit. Each action
        // below would change the record if it were on.
        data.ds.setAutoEdit(false);
        Window w;
        QWidget *control = c.make(w, data);
        w.show();
        const Value before = data.field(c.field)->value();

        c.act(control);
        // Leaving is part of the attempt, since an edit writes its text only then; checking before
        // it would miss a late write.
        leave(control);
        EXPECT_EQ(data.cds.state(), DataSetState::Browse);
        EXPECT_EQ(data.field(c.field)->value(), before);
    }
}

// The switch only stops user input from starting an edit. Once code has called edit(), typing is
// taken and written as usual.
TEST(DataControls, AutoEditOffButDatasetEditing_TypingWrites)
{
    Cadastro data;
    data.ds.setAutoEdit(false);
    Window w;
    auto *edit = w.add(new vx::DBEdit(&data.ds, "Descricao"), "dbedtDescricao");
    w.show();
    data.cds.edit();

    replaceText(edit, "Editado");
    leave(edit);
    EXPECT_EQ(data.field("Descricao")->asString(), "Editado");
}

TEST(DataControls, LookupComboWithAutoEditOff_ChoosingChangesNothing)
{
    Cadastro data;
    data.ds.setAutoEdit(false);
    ClientDataSet tipos("cdsTipo");
    tipos.addField("ID_Tipo", FieldType::Integer);
    tipos.addField("Descricao_Tipo", FieldType::String, 30);
    tipos.createDataSet();
    tipos.appendRecord({1, "Aço"});
    tipos.appendRecord({2, "Cobre"});
    Window w;
    auto *combo = w.add(new vx::DBLookupComboBox(&data.ds, "ID_Tipo"), "dblcTipo");
    combo->setListSource(&tipos);
    combo->setLookupField("ID_Tipo");
    combo->setLookupDisplay("Descricao_Tipo");
    w.show();

    // Two attempts at a change: "A" would choose "Aço", and Escape would clear the key. Both must
    // leave the field at 2 and the combo on "Cobre".
    chooseByKeys(combo, "A");
    pressKey(combo, Qt::Key_Escape);
    EXPECT_EQ(data.field("ID_Tipo")->asInteger(), 2);
    EXPECT_EQ(combo->currentText(), "Cobre");
    EXPECT_EQ(data.cds.state(), DataSetState::Browse);
}

// ---------------------------------------------------------------- memo and label

TEST(DBMemo, TypedLines_WrittenWhenLeaving)
{
    Cadastro data;
    Window w;
    auto *memo = w.add(new vx::DBMemo(&data.ds, "Observacao"), "dbmmoObservacao");
    w.show();
    EXPECT_EQ(memo->toPlainText(), "obs");

    // Puts the cursor behind "obs", so that the typed text is added to the stored text.
    memo->moveCursor(QTextCursor::End);
    typeText(memo, " linha");
    pressKey(memo, Qt::Key_Return);
    typeText(memo, "outra");
    // Unlike in a DBEdit, Enter must not write here, or a memo could hold no second line.
    EXPECT_EQ(data.field("Observacao")->asString(), "obs") << "Enter is a new line, not a write";
    leave(memo);
    // The line break is stored as a single "\n".
    EXPECT_EQ(data.field("Observacao")->asString(), "obs linha\noutra");
}

TEST(DBText, ShowsDisplayTextAndFollowsScroll)
{
    Cadastro data;
    data.field("Valor")->setDisplayFormat("#,##0.00");
    // The pattern is written with a comma for thousands and a dot for decimals, whereas the result
    // follows Brazilian usage: 10.5 becomes "10,50".
    vx::DBText label("dbtValor", &data.ds, "Valor");
    EXPECT_EQ(label.text(), "10,50");
    // Valor is NULL in the second record, which shows as an empty text and not as "0,00".
    data.cds.next();
    EXPECT_EQ(label.text(), "");
}

// ---------------------------------------------------------------- value-mapped combo

TEST(DBComboBox, ShowsTextOfStoredValue_WritesValueOfChosenText)
{
    Cadastro data;
    Window w;
    auto *combo = w.add(new vx::DBComboBox(&data.ds, "Ativo"), "dbcbAtivo");
    combo->setItems({"Sim", "Não"}, {"S", "N"});
    int changes = 0;
    // Counts how often the combo reports a choice by the user.
    combo->onChange = [&] { ++changes; };
    w.show();
    EXPECT_EQ(combo->currentText(), "Sim");

    chooseByKeys(combo, "N");
    EXPECT_EQ(data.field("Ativo")->asString(), "N");
    EXPECT_EQ(combo->currentText(), "Não");
    // Writing the field sends a data change back to the combo, which must not be reported as a
    // second choice. The count is checked before cancel(), so the test says nothing about a report
    // at that point.
    EXPECT_EQ(changes, 1);

    data.cds.cancel();
    EXPECT_EQ(combo->currentText(), "Sim");
}

// A stored value without an entry selects nothing. Falling back to the first entry would show
// "Física" for a record that does not say so, and NULL is treated in the same way.
TEST(DBComboBox, ValueOutsideTheList_ShowsNoItem)
{
    Cadastro data;
    auto combo = std::make_unique<vx::DBComboBox>("dbcbPessoa", &data.ds, "Tipo_de_Pessoa");
    combo->setItems({"Física", "Jurídica"}, {"F", "J"});
    EXPECT_EQ(combo->currentText(), "Física");
    data.cds.edit();
    data.field("Tipo_de_Pessoa")->setAsString("X");
    EXPECT_EQ(combo->currentIndex(), -1);
    data.field("Tipo_de_Pessoa")->clear();
    EXPECT_EQ(combo->currentIndex(), -1);
}

// With a single list, the text of an entry is also the value stored.
TEST(DBComboBox, WithoutValues_StoresItemText)
{
    Cadastro data;
    Window w;
    auto *combo = w.add(new vx::DBComboBox(&data.ds, "Descricao"), "dbcbDescricao");
    combo->setItems({"Bobina", "Chapa", "Tubo"});
    w.show();
    EXPECT_EQ(combo->currentText(), "Bobina");
    chooseByKeys(combo, "T");
    EXPECT_EQ(data.field("Descricao")->asString(), "Tubo");
}

// Without a data source the combo holds the value itself. At first no entry is chosen and the
// value is empty; setValue() looks up the code "J" and shows the text at its position.
TEST(DBComboBox, Unbound_KeepsChosenValue)
{
    Window w;
    auto *combo = w.add(new vx::DBComboBox, "cbPessoa");
    combo->setItems({"Física", "Jurídica"}, {"F", "J"});
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->value(), "");
    combo->setValue("J");
    EXPECT_EQ(combo->currentText(), "Jurídica");
    w.show();
    chooseByKeys(combo, "F");
    EXPECT_EQ(combo->value(), "F");
}

// ---------------------------------------------------------------- lookup combo

namespace {

// A combo over a second dataset: the record's ID_Tipo is looked up in cdsTipo, and the text comes
// from there. The window is declared after both datasets, so the combo is destroyed before them.
struct Lookup {
    Cadastro data;
    ClientDataSet tipos{"cdsTipo"};
    Window w;
    vx::DBLookupComboBox *combo = nullptr;

    Lookup()
    {
        tipos.addField("ID_Tipo", FieldType::Integer);
        tipos.addField("Descricao_Tipo", FieldType::String, 30);
        tipos.addField("Sigla", FieldType::String, 3);
        tipos.createDataSet();
        tipos.appendRecord({1, "Aço", "AC"});
        tipos.appendRecord({2, "Cobre", "CU"});
        tipos.appendRecord({3, "Zinco", "ZN"});
        // Leaves the list on "Aço" while the record has key 2, so a test can see that it was the
        // combo that moved the list cursor.
        tipos.first();
        combo = w.add(new vx::DBLookupComboBox(&data.ds, "ID_Tipo"), "dblcTipo");
        combo->setListSource(&tipos);
        combo->setLookupField("ID_Tipo");
        // Several display fields are separated by semicolons, and their values are joined by a
        // space: key 2 shows as "Cobre CU".
        combo->setLookupDisplay("Descricao_Tipo;Sigla");
    }
};

} // namespace

TEST(DBLookupComboBox, ShowsDisplayFieldsOfTheKey_AndMovesListCursor)
{
    Lookup l;
    EXPECT_EQ(l.combo->currentText(), "Cobre CU");
    EXPECT_EQ(l.combo->displayValue(), "Cobre CU");
    // With the list cursor on the chosen entry, a window can read the entry's other columns
    // without searching for it.
    EXPECT_EQ(l.tipos.fieldByName("ID_Tipo")->asInteger(), 2) << "list cursor on the shown key";

    l.data.cds.next(); // a record without a type
    EXPECT_EQ(l.combo->currentIndex(), -1);
}

// One key press has three effects: the key 3 goes into the record, the list cursor moves to
// "Zinco", and the change is reported once although the written field comes back to the combo.
TEST(DBLookupComboBox, Choosing_WritesKeyAndMovesListCursor)
{
    Lookup l;
    int changes = 0;
    l.combo->onChange = [&] { ++changes; };
    l.w.show();

    chooseByKeys(l.combo, "Z");
    EXPECT_EQ(l.data.field("ID_Tipo")->asInteger(), 3);
    EXPECT_EQ(l.tipos.fieldByName("Descricao_Tipo")->asString(), "Zinco");
    EXPECT_EQ(l.combo->currentText(), "Zinco ZN");
    EXPECT_EQ(changes, 1);
}

// Clearing with Escape is on unless it is switched off. Each block has its own Lookup, because the
// first one writes NULL to the key the second one needs.
TEST(DBLookupComboBox, Escape_ClearsOnlyWhenEnabled)
{
    {
        Lookup l;
        l.w.show();
        l.combo->setFocus();
        pressKey(l.combo, Qt::Key_Escape);
        EXPECT_TRUE(l.data.field("ID_Tipo")->isNull());
        EXPECT_EQ(l.combo->currentIndex(), -1);
    }
    {
        Lookup l;
        l.combo->setEscapeClear(false);
        l.w.show();
        l.combo->setFocus();
        pressKey(l.combo, Qt::Key_Escape);
        EXPECT_EQ(l.data.field("ID_Tipo")->asInteger(), 2);
        // With clearing off, the key must not even start an edit.
        EXPECT_EQ(l.data.cds.state(), DataSetState::Browse);
    }
}

// The empty entry is placed in front of the list's own three, hence the count of 4. It stands for
// NULL both ways: choosing it writes NULL, and a NULL key selects it.
TEST(DBLookupComboBox, EmptyEntry_ShownForNullAndWritesNull)
{
    Lookup l;
    l.combo->setEmptyText("Nenhum");
    EXPECT_EQ(l.combo->itemText(0), "Nenhum");
    EXPECT_EQ(l.combo->count(), 4);
    l.w.show();

    chooseByKeys(l.combo, "N");
    EXPECT_TRUE(l.data.field("ID_Tipo")->isNull());
    EXPECT_EQ(l.combo->currentText(), "Nenhum");

    // Drops the NULL just chosen, so the one seen after next() is the second record's own.
    l.data.cds.cancel();
    l.data.cds.next();
    EXPECT_EQ(l.combo->currentText(), "Nenhum") << "a NULL key shows the empty entry";
}

TEST(DBLookupComboBox, ListOpenedLater_ShowsKeyThen)
{
    Lookup l;
    // Closing the list empties the combo, but the record keeps its key 2. Once the list is open
    // again and has a row with that key, the combo finds it without any call from the test.
    l.tipos.close();
    EXPECT_EQ(l.combo->count(), 0);
    EXPECT_FALSE(l.combo->listActive());
    l.tipos.createDataSet();
    l.tipos.appendRecord({2, "Latão", "LT"});
    EXPECT_TRUE(l.combo->listActive());
    EXPECT_EQ(l.combo->currentText(), "Latão LT");
}

TEST(DBLookupComboBox, WindowEnumeratesCombosAndTheirSettings)
{
    Lookup l;
    // Has no list source, so the loop below also tries setListActive() on a combo without a list.
    auto *second = l.w.add(new vx::DBLookupComboBox(&l.data.ds, "ID"), "dblcOutro");
    second->setEscapeClear(false);
    // A plain combo of the same window is not a lookup combo.
    l.w.add(new QComboBox, "cbSimples");

    // The combos come in the order they were added, which the checks by index rely on.
    const QList<vx::DBLookupComboBox *> combos = vx::lookupCombos(&l.w.window);
    ASSERT_EQ(combos.size(), 2);
    EXPECT_EQ(combos[0]->dataField(), "ID_Tipo");
    EXPECT_EQ(combos[0]->listDataSet(), &l.tipos);
    EXPECT_EQ(combos[0]->lookupField(), "ID_Tipo");
    EXPECT_EQ(combos[0]->lookupDisplay(), "Descricao_Tipo;Sigla");
    EXPECT_TRUE(combos[0]->escapeClear());
    EXPECT_FALSE(combos[1]->escapeClear());

    // Reaches through the combos to their list dataset and closes it, which the check below sees
    // on cdsTipo itself.
    for (vx::DBLookupComboBox *c : combos)
        c->setListActive(false);
    EXPECT_FALSE(l.tipos.active());
}

// Only the list settings are copied, not the binding to the record. Both combos share one list,
// but the key of this one lives in the control, so choosing in a filter cannot alter the record
// behind the other.
TEST(DBLookupComboBox, UnboundWithCopiedSettings_KeepsItsOwnKey)
{
    Lookup l;
    vx::DBLookupComboBox filter;
    filter.copyLookupSettings(*l.combo);
    EXPECT_TRUE(filter.isEmptyValue());
    EXPECT_EQ(filter.count(), 3);

    filter.setKeyValue(Value(1));
    EXPECT_EQ(filter.displayValue(), "Aço AC");
    EXPECT_EQ(filter.keyValue().toInt(), 1);
    EXPECT_EQ(l.data.field("ID_Tipo")->asInteger(), 2) << "the bound combo's field is untouched";
}

// ---------------------------------------------------------------- check box and radio group

TEST(DBCheckBox, ClickWritesSAndN_NullShowsUnchecked)
{
    Cadastro data;
    Window w;
    auto *check = w.add(new vx::DBCheckBox("chkAtivo", "Ativo", &data.ds, "Ativo"), "chkAtivo");
    w.show();
    EXPECT_TRUE(check->isChecked());

    click(check);
    EXPECT_EQ(data.field("Ativo")->asString(), "N");
    EXPECT_FALSE(check->isChecked());
    click(check);
    EXPECT_EQ(data.field("Ativo")->asString(), "S");

    // The clicks above have left the dataset in Edit, so the field can be cleared by code here.
    data.field("Ativo")->clear();
    EXPECT_FALSE(check->isChecked());
    // Qt also has a third, partly checked state. NULL must not use it: the box shows either
    // checked or not.
    EXPECT_NE(check->checkState(), Qt::PartiallyChecked);
}

// The checked and unchecked values can be replaced, here by "F" and "J". A Boolean field needs
// none, as the box reads and writes it as true or false.
TEST(DBCheckBox, OwnValuesAndBooleanFields)
{
    Cadastro data;
    Window w;
    auto *custom = w.add(new vx::DBCheckBox(&data.ds, "Tipo_de_Pessoa"), "chkPessoa");
    custom->setValueChecked("F");
    custom->setValueUnchecked("J");
    auto *boolean = w.add(new vx::DBCheckBox(&data.ds, "Bloqueado"), "chkBloqueado");
    w.show();
    EXPECT_TRUE(custom->isChecked());
    EXPECT_FALSE(boolean->isChecked());

    click(custom);
    click(boolean);
    EXPECT_EQ(data.field("Tipo_de_Pessoa")->asString(), "J");
    EXPECT_TRUE(data.field("Bloqueado")->asBoolean());
}

TEST(DBRadioGroup, ClickWritesItemValue)
{
    Cadastro data;
    Window w;
    auto *group = w.add(new vx::DBRadioGroup("rgPessoa", "Pessoa", &data.ds, "Tipo_de_Pessoa"),
                        "rgPessoa");
    group->setItems({"Física", "Jurídica"}, {"F", "J"});
    w.show();
    EXPECT_EQ(group->itemIndex(), 0);
    EXPECT_TRUE(group->button(0)->isChecked());

    click(group->button(1));
    EXPECT_EQ(data.field("Tipo_de_Pessoa")->asString(), "J");
    EXPECT_TRUE(group->button(1)->isChecked());
    EXPECT_FALSE(group->button(0)->isChecked());

    // From here on a click may no longer start an edit, and post() brings the dataset back to
    // Browse.
    data.ds.setAutoEdit(false);
    data.cds.post();
    click(group->button(0));
    EXPECT_EQ(data.field("Tipo_de_Pessoa")->asString(), "J") << "no edit while browsing";
    // Qt marks a radio button by itself when it is clicked, so the group has to move the mark back
    // once the change is refused; otherwise it would show "Física" over a stored "J".
    EXPECT_TRUE(group->button(1)->isChecked());
}

// ---------------------------------------------------------------- date edits

struct DateCase {
    // One typed date and its outcome. In the refused case the stored date is the one the record
    // had before, 15/06/2016.
    const char *what;
    const char *typed; // "" clears the edit
    bool refused;
    QDate stored;      // invalid: NULL
};

TEST(DBDateEdit, TypedDates)
{
    const DateCase cases[] = {
        {"empty", "", false, QDate()},
        {"valid", "31122016", false, QDate(2016, 12, 31)},
        {"impossible day", "31022016", true, QDate(2016, 6, 15)},
    };
    for (const DateCase &c : cases) {
        SCOPED_TRACE(c.what);
        Cadastro data;
        Window w;
        auto *edit = w.add(new vx::DBDateEdit(&data.ds, "Data"), "dbdtData");
        w.show();
        EXPECT_EQ(edit->displayText(), "15/06/2016");

        Messages messages;
        // The message quotes the text with its separators, although only the digits 31022016 were
        // typed.
        if (c.refused)
            messages.expect(Error, "'31/02/2016' não é uma data válida");
        replaceText(edit, c.typed);
        leave(edit);
        messages.verify();
        EXPECT_EQ(data.field("Data")->isNull(), !c.stored.isValid());
        EXPECT_EQ(data.field("Data")->asDate(), c.stored);
        EXPECT_EQ(edit->date(), c.stored);
        // An empty date still shows the mask, with a blank for each missing digit.
        EXPECT_EQ(edit->displayText(), c.stored.isValid() ? c.stored.toString("dd/MM/yyyy")
                                                          : QString("__/__/____"));
    }
}

TEST(DBDateEdit, CalendarChoice_WritesDate)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBDateEdit(&data.ds, "Data"), "dbdtData");
    w.show();

    edit->showCalendar();
    // An assertion that ends the test, since the next lines use the calendar through this pointer.
    ASSERT_NE(edit->calendar(), nullptr);
    EXPECT_EQ(edit->calendar()->selectedDate(), QDate(2016, 6, 15));
    // Stands in for a mouse click on that day. The date is written at once, with no leave() in
    // between.
    emit edit->calendar()->clicked(QDate(2024, 3, 5));
    EXPECT_EQ(data.field("Data")->asDate(), QDate(2024, 3, 5));
    EXPECT_EQ(edit->displayText(), "05/03/2024");
}

TEST(DBDateEdit, Unbound_EmptyAndDate)
{
    Window w;
    auto *edit = w.add(new vx::DateEdit, "edtData");
    EXPECT_TRUE(edit->isEmpty());
    edit->setDate(QDate(2020, 1, 2));
    EXPECT_EQ(edit->displayText(), "02/01/2020");
    w.show();

    // Day first, then month: 03042021 is the 3rd of April.
    replaceText(edit, "03042021");
    leave(edit);
    EXPECT_EQ(edit->date(), QDate(2021, 4, 3));

    Messages messages;
    messages.expect(Error, "'30/02/2021' não é uma data válida");
    replaceText(edit, "30022021");
    leave(edit);
    // There is no field to restore from, so the edit itself has to keep the last date it accepted.
    EXPECT_EQ(edit->date(), QDate(2021, 4, 3));

    replaceText(edit, "");
    leave(edit);
    EXPECT_TRUE(edit->isEmpty());
}

TEST(DBDateTimeEdit, TypedDateAndTime)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBDateTimeEdit(&data.ds, "Momento"), "dbdtMomento");
    w.show();

    // Twelve digits fill the date and then hours and minutes: 31/12/2016 10:30.
    replaceText(edit, "311220161030");
    leave(edit);
    EXPECT_EQ(data.field("Momento")->asDateTime(), QDateTime(QDate(2016, 12, 31), QTime(10, 30)));
    EXPECT_EQ(edit->displayText(), "31/12/2016 10:30");

    // With the time left blank the date is still taken, and the time becomes midnight.
    replaceText(edit, "01012017");
    leave(edit);
    EXPECT_EQ(data.field("Momento")->asDateTime(), QDateTime(QDate(2017, 1, 1), QTime(0, 0)));
}

// ---------------------------------------------------------------- calculator edit

TEST(DBCalcEdit, WritesExactDecimal_ShowsDisplayFormat)
{
    Cadastro data;
    Window w;
    auto *edit = w.add(new vx::DBCalcEdit(&data.ds, "Valor"), "rxcalcValor");
    edit->setDisplayFormat("###,###,##0.00");
    w.show();
    EXPECT_EQ(edit->text(), "10,50");

    replaceText(edit, "1234567,89");
    leave(edit);
    EXPECT_EQ(data.field("Valor")->asDecimal(), Decimal::fromString(u"1234567.89"));
    EXPECT_EQ(edit->text(), "1.234.567,89");

    // The display format applies only while the edit is not in use. With the focus it shows the
    // number without thousands dots, so the user does not have to edit around them.
    edit->setFocus();
    EXPECT_EQ(edit->text(), "1234567,89") << "edited as the plain number";

    replaceText(edit, "");
    leave(edit);
    // An emptied edit stores NULL, which is not the same as zero.
    EXPECT_TRUE(data.field("Valor")->isNull());
}

TEST(DBCalcEdit, DotKey_DecimalCommaOnlyWhenAsked)
{
    struct Case {
        bool dotAsComma;
        Decimal stored;
    };
    // Both rows type "12.5a". With the option on, the dot turns into a comma and 12.5 is stored;
    // with it off, the dot is dropped and the digits close up to 125. The letter is dropped either
    // way.
    const Case cases[] = {{true, Decimal::fromString(u"12.5")}, {false, Decimal(125)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dotAsComma);
        Cadastro data;
        Window w;
        auto *edit = w.add(new vx::DBCalcEdit(&data.ds, "Valor"), "rxcalcValor");
        edit->setDotAsComma(c.dotAsComma);
        w.show();
        replaceText(edit, "12.5a");
        leave(edit);
        EXPECT_EQ(data.field("Valor")->asDecimal(), c.stored);
    }
}

// The calculator edit takes a number as typed, a whole number where its field is one; a
// pasted text that is no number is refused in Portuguese.
TEST(DBCalcEdit, TakesOnlyAWellFormedNumber)
{
    Cadastro data;
    Window w;
    auto *valor = w.add(new vx::DBCalcEdit(&data.ds, "Valor"), "rxcalcValor");
    auto *id = w.add(new vx::DBCalcEdit(&data.ds, "ID"), "rxcalcID");
    w.show();
    replaceText(valor, "1,5");
    // Typed behind "1,5": the second comma is dropped, the 5 is taken, and the minus is dropped
    // because it is not in front.
    QTest::keyClicks(valor, ",5-");
    EXPECT_EQ(valor->text(), "1,55");
    valor->setCursorPosition(0);
    // At the very front the first minus is taken and the second dropped.
    QTest::keyClicks(valor, "--");
    EXPECT_EQ(valor->text(), "-1,55");
    // Typing here moves the focus, so the other edit is left and writes its -1,55, as checked
    // below. ID is a whole number, so its comma is dropped and "7,5" becomes "75".
    replaceText(id, "7,5");
    EXPECT_EQ(id->text(), "75");
    EXPECT_EQ(data.field("Valor")->asDecimal(), Decimal::fromString(u"-1.55")) << "written on leaving";

    Messages messages;
    messages.expect(Error, "'1,5,5' não é um número válido");
    valor->setFocus();
    // A paste does not go through the check of single keys, so the malformed number gets into the
    // edit and is refused on leaving, with the field still at -1.55.
    QGuiApplication::clipboard()->setText("1,5,5");
    valor->selectAll();
    valor->paste();
    leave(valor);
    messages.verify();
    EXPECT_EQ(data.field("Valor")->asDecimal(), Decimal::fromString(u"-1.55"));
}

// Without a field the edit keeps the number itself, formats one set by code and reads a typed one
// back, sign included.
TEST(DBCalcEdit, Unbound_KeepsValue)
{
    Window w;
    auto *edit = w.add(new vx::CalcEdit, "rxcalcFiltro1");
    edit->setDisplayFormat("#,##0.00");
    EXPECT_TRUE(edit->isEmpty());
    edit->setValue(Decimal::fromString(u"1500.5"));
    EXPECT_EQ(edit->text(), "1.500,50");
    w.show();
    replaceText(edit, "-3,25");
    leave(edit);
    EXPECT_EQ(edit->value(), Decimal::fromString(u"-3.25"));
}
