// A model window test to copy: a small dialog written as the system's windows are (layout
// through the form helper, named components, public fields, messages through vx::), its
// opener following the picker contract, and tests that drive it as a user would.

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "tests/support/Harness.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// --- the window (in the system this would be its own .h/.cpp pair) ---

class TfrmDemo_Quantidade : public QDialog {
public:
    explicit TfrmDemo_Quantidade(QWidget *owner) : QDialog(owner)
    {
        setObjectName("frmDemo_Quantidade");
        setWindowTitle("Quantidade");
        vx::FormBuilder form(this);
        edtQuantidade = form.field<QLineEdit>("Quantidade", "edtQuantidade");
        auto buttons = form.row();
        btnOK = buttons.button("btnOK", "OK", [this] { btnOKClick(); });
        buttons.button("btnCancelar", "Cancelar", [this] { reject(); });
        btnOK->setDefault(true);
    }

    QString Unidade;    // input: shown after the caption
    QString Quantidade; // output: empty when cancelled

private:
    void btnOKClick()
    {
        if (edtQuantidade->text().trimmed().isEmpty()) {
            vx::information("Informe a quantidade!");
            return;
        }
        Quantidade = edtQuantidade->text().trimmed() + " " + Unidade;
        accept();
    }

    QLineEdit *edtQuantidade;
    QPushButton *btnOK;
};

// The opener: create with an owner, set inputs, show modally, read outputs, free.
QString Pedir_Quantidade(QWidget *owner, const QString &unidade)
{
    TfrmDemo_Quantidade window(owner);
    window.Unidade = unidade;
    vx::showModal(window);
    return window.Quantidade;
}

} // namespace

// --- the tests ---

TEST(DemoDialog, TypedQuantityAndEnter_ReturnsIt)
{
    TfrmDemo_Quantidade window(nullptr);
    window.Unidade = "KG";
    showWindow(&window);

    typeText(&window, "edtQuantidade", "1250");
    pressKey(find<QLineEdit>(&window, "edtQuantidade"), Qt::Key_Return);

    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.Quantidade, "1250 KG");
}

TEST(DemoDialog, OpenerDrivenByScript_ReadsTheOutputField)
{
    Modals modals;
    modals.expect("TfrmDemo_Quantidade", [](QWidget &w) {
        typeText(&w, "edtQuantidade", "3");
        pressKey(find<QLineEdit>(&w, "edtQuantidade"), Qt::Key_Return);
    });
    EXPECT_EQ(Pedir_Quantidade(nullptr, "PC"), "3 PC");
}

TEST(DemoDialog, EmptyQuantity_AsksForItAndStaysOpen)
{
    Messages messages;
    messages.expect(Information, "Informe a quantidade!");
    Modals modals;
    modals.expect("TfrmDemo_Quantidade", [](QWidget &w) {
        click(&w, "btnOK");
        EXPECT_TRUE(w.isVisible()) << "the window waits for a quantity";
        pressKey(&w, Qt::Key_Escape);
    });
    EXPECT_EQ(Pedir_Quantidade(nullptr, "KG"), "");
}
