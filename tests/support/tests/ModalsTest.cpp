/*
 * Pins how modal windows are opened by name and driven by a script. A Modals object holds a queue
 * of expectations, each naming a window by class or object name, with a function that plays the
 * user; vx::showModal hands the window to the next one and returns the result once it is closed.
 * Windows come from the WindowRegistry or are built directly in the test. Unused expectations are
 * reported when the script is destroyed, so failing scripts run in an inner block under an outer
 * FailureSpy. The last test removes the hook to run the real modal loop.
 */
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/Harness.h"
#include "tests/support/tests/FailureSpy.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vx::test;
using ::testing::HasSubstr;

namespace {

// A picker as the windows of the system are: public input and output fields, named
// controls, and a button that fills the output and closes.
class TfrmTeste_Escolha : public QDialog {
public:
    explicit TfrmTeste_Escolha(QWidget *owner) : QDialog(owner)
    {
        setObjectName("frmTeste_Escolha");
        auto *layout = new QVBoxLayout(this);
        edtValor = new QLineEdit(this);
        edtValor->setObjectName("edtValor");
        auto *ok = new QPushButton("OK", this);
        ok->setObjectName("btnOK");
        layout->addWidget(edtValor);
        layout->addWidget(ok);
        // The output is written before accept(), so it is filled by the time showModal returns to
        // the opener. With Prefixo "CE-" and "042" typed it becomes "CE-042"; closing without this
        // button leaves it empty.
        connect(ok, &QPushButton::clicked, this, [this] {
            Codigo_Selecionado = Prefixo + edtValor->text();
            accept();
        });
    }

    QString Prefixo;            // input
    QString Codigo_Selecionado; // output, empty until a choice is made
    QLineEdit *edtValor;
};

// The registry is a shared instance, so each test adds the factory and takes it out again, leaving
// nothing behind for later tests.
class RegisteredWindow : public ::testing::Test {
protected:
    void SetUp() override { vx::registerWindow<TfrmTeste_Escolha>("TfrmTeste_Escolha"); }
    void TearDown() override { vx::WindowRegistry::instance().remove("TfrmTeste_Escolha"); }
};

} // namespace

TEST_F(RegisteredWindow, OpenedByName_ScriptDrivesIt_OpenerReadsOutputFields)
{
    Modals modals;
    // The template argument gives the function a typed window, so it can read Prefixo directly.
    // The check inside proves that the opener set the input before the script took over.
    modals.expect<TfrmTeste_Escolha>("TfrmTeste_Escolha", [](TfrmTeste_Escolha &w) {
        EXPECT_EQ(w.Prefixo, "CE-");
        typeText(&w, "edtValor", "042");
        click(&w, "btnOK");
    });
    // Clears itself when the widget is destroyed, which lets the test see the deletion without
    // touching a dangling pointer.
    QPointer<QWidget> opened;
    QString chosen;
    // The first function runs before the window is shown and sets the inputs; the second runs
    // after it closes and copies the output. That copy has to happen before open() frees the
    // window.
    const int result = vx::WindowRegistry::instance().open(
        "TfrmTeste_Escolha", nullptr,
        [&](QWidget &w) {
            opened = &w;
            dynamic_cast<TfrmTeste_Escolha &>(w).Prefixo = "CE-";
        },
        [&](QWidget &w) { chosen = dynamic_cast<TfrmTeste_Escolha &>(w).Codigo_Selecionado; });

    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(chosen, "CE-042");
    EXPECT_TRUE(opened.isNull()) << "the window is freed when it closes";
}

TEST_F(RegisteredWindow, CreatedAsItsClass_OpenerFollowsThePickerContract)
{
    Modals modals;
    // Matched by object name here and by class name in the test above; both are accepted.
    modals.expect("frmTeste_Escolha", [](QWidget &w) {
        replaceText(&w, "edtValor", "7");
        click(&w, "btnOK");
    });
    QWidget owner;
    auto window = vx::WindowRegistry::instance().create<TfrmTeste_Escolha>("TfrmTeste_Escolha", &owner);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->parentWidget(), &owner);
    window->Prefixo = "X";
    EXPECT_EQ(vx::showModal(*window), QDialog::Accepted);
    EXPECT_EQ(window->Codigo_Selecionado, "X7");
}

TEST_F(RegisteredWindow, ScriptLeavesWindowOpen_ClosedAsRejected)
{
    Modals modals;
    // A script that does nothing must not leave the window open: it is closed on the script's
    // behalf, as Rejected.
    modals.expect("TfrmTeste_Escolha", [](QWidget &) {});
    auto window = vx::WindowRegistry::instance().create<TfrmTeste_Escolha>("TfrmTeste_Escolha", nullptr);
    EXPECT_EQ(vx::showModal(*window), QDialog::Rejected);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->Codigo_Selecionado.isEmpty());
}

TEST(WindowRegistry, NameWithNoFactory_ShowsNotAvailableAndOpensNothing)
{
    Messages messages;
    messages.expect(Information, "Esta janela ainda não está disponível.");
    bool touched = false;
    const int result = vx::WindowRegistry::instance().open("TfrmCE_Lote", nullptr,
                                                           [&](QWidget &) { touched = true; });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(touched);
    EXPECT_FALSE(vx::WindowRegistry::instance().has("TfrmCE_Lote"));
    EXPECT_EQ(vx::WindowRegistry::instance().create("TfrmCE_Lote", nullptr), nullptr);
}

TEST(Modals, UnexpectedWindow_FailsNamingItAndIsRejected)
{
    FailureSpy spy;
    int result = -1;
    {
        Modals modals;
        TfrmTeste_Escolha window(nullptr);
        result = vx::showModal(window);
    }
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_EQ(spy.count(), 1) << spy.all();
    EXPECT_THAT(spy.messages()[0], HasSubstr("Unexpected modal window: TfrmTeste_Escolha \"frmTeste_Escolha\""));
}

TEST(Modals, OtherWindowThanExpected_FailureNamesBoth)
{
    FailureSpy spy;
    {
        Modals modals;
        modals.expect("TfrmProcura_Generica", [](QWidget &) {});
        TfrmTeste_Escolha window(nullptr);
        // The mismatch uses up the expectation, so a single report is left, with no "never shown"
        // after it.
        vx::showModal(window);
    }
    ASSERT_EQ(spy.count(), 1) << spy.all();
    EXPECT_THAT(spy.messages()[0], HasSubstr("expected: TfrmProcura_Generica"));
    EXPECT_THAT(spy.messages()[0], HasSubstr("actual:   TfrmTeste_Escolha"));
}

TEST(Modals, ExpectedWindowNeverShown_FailsWhenTheScriptEnds)
{
    FailureSpy spy;
    {
        Modals modals;
        modals.expect("TfrmFiltrar", [](QWidget &) {});
    }
    ASSERT_EQ(spy.count(), 1) << spy.all();
    EXPECT_THAT(spy.messages()[0], HasSubstr("never shown: TfrmFiltrar"));
}

TEST(Modals, ShowWithNoScriptInstalled_FailsTheTest)
{
    FailureSpy spy;
    TfrmTeste_Escolha window(nullptr);
    EXPECT_EQ(vx::showModal(window), QDialog::Rejected);
    ASSERT_EQ(spy.count(), 1) << spy.all();
    EXPECT_THAT(spy.messages()[0], HasSubstr("TfrmTeste_Escolha"));
}

TEST(Modals, ComponentMissingInScript_FailsAndClosesTheWindow)
{
    FailureSpy spy;
    int result = -1;
    {
        Modals modals;
        // The missing name makes click() throw. The exception must not escape showModal, which
        // closes the window and returns Rejected, leaving one report.
        modals.expect("TfrmTeste_Escolha", [](QWidget &w) { click(&w, "btnInexistente"); });
        TfrmTeste_Escolha window(nullptr);
        result = vx::showModal(window);
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_EQ(spy.count(), 1) << spy.all();
    EXPECT_THAT(spy.messages()[0], HasSubstr("No component named \"btnInexistente\""));
}

TEST(Modals, WindowOpenedFromAModalWindow_IsDrivenByTheNextExpectation)
{
    TfrmTeste_Escolha outer(nullptr);
    auto *nested = new QPushButton("Detalhe", &outer);
    nested->setObjectName("btnDetalhe");
    outer.layout()->addWidget(nested);
    QString innerChoice;
    QObject::connect(nested, &QPushButton::clicked, &outer, [&] {
        TfrmTeste_Escolha inner(&outer);
        // Both windows are of the same class, so the inner one gets its own object name for the
        // expectations to tell them apart.
        inner.setObjectName("frmDetalhe");
        if (vx::showModal(inner) == QDialog::Accepted)
            innerChoice = inner.Codigo_Selecionado;
    });

    Modals modals;
    // This click returns only after the inner window has closed, because its handler calls
    // showModal. The second expectation is therefore used while this first function is still
    // running.
    modals.expect("frmTeste_Escolha", [](QWidget &w) {
              click(&w, "btnDetalhe");
              typeText(&w, "edtValor", "fora");
              click(&w, "btnOK");
          })
        .expect("frmDetalhe", [](QWidget &w) {
            typeText(&w, "edtValor", "dentro");
            click(&w, "btnOK");
        });
    EXPECT_EQ(vx::showModal(outer), QDialog::Accepted);
    EXPECT_EQ(innerChoice, "dentro");
    EXPECT_EQ(outer.Codigo_Selecionado, "fora");
    EXPECT_EQ(modals.shown().size(), 2);
}

TEST(Modals, WindowThatIsNotADialog_IsDrivenAndClosed)
{
    QWidget window;
    window.setObjectName("frmJanela");
    Modals modals;
    bool driven = false;
    modals.expect("frmJanela", [&](QWidget &w) {
        driven = true;
        EXPECT_TRUE(w.isVisible());
        w.close();
    });
    EXPECT_EQ(vx::showModal(window), 0);
    EXPECT_TRUE(driven);
    EXPECT_FALSE(window.isVisible());
}

TEST(ShowModal, RealLoopForAWindowThatIsNotADialog_EndsWhenItCloses)
{
    // An empty hook lets showModal run its own event loop. The previous hook is put back before
    // the checks, so later tests are scripted again.
    auto previous = vx::setModalHook({});
    QWidget window;
    bool wasModal = false;
    // Must be queued before showModal, which blocks. It fires inside the loop, the one time at
    // which the modality can be observed.
    QTimer::singleShot(0, &window, [&] {
        wasModal = window.isVisible() && window.windowModality() == Qt::ApplicationModal;
        window.close();
    });
    EXPECT_EQ(vx::showModal(window), 0);
    vx::setModalHook(std::move(previous));
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
}
