// Public fields set by an opener: a field the opener did not set keeps its value; decimals come
// from text with a full stop or from a number; other types convert as the property allows. The
// names a window asks for are noted on it, and the registry reports a property its opener set
// that the window, once shown or run, never asked for.

#include "platform/widgets/PublicFields.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDate>
#include <QDialog>
#include <QObject>
#include <QShowEvent>

#include <gtest/gtest.h>

namespace {

TEST(PublicFields, OnlyWhatTheOpenerSetIsCopied)
{
    // A plain QObject is enough, since the fields travel as dynamic properties rather than
    // declared members.
    QObject janela;
    janela.setProperty("ID_Lote", QStringLiteral("42"));
    janela.setProperty("Somente_Leitura", true);
    int lote = 0;
    // Starts at 7 rather than 0, so a field left alone can be told from one reset to zero.
    qint64 terceiro = 7;
    bool somenteLeitura = false;
    // The text "42" is converted to the type of the variable it is copied into.
    EXPECT_TRUE(vx::takeProperty(&janela, "ID_Lote", lote));
    EXPECT_FALSE(vx::takeProperty(&janela, "ID_Terceiro", terceiro));
    EXPECT_TRUE(vx::takeProperty(&janela, "Somente_Leitura", somenteLeitura));
    EXPECT_EQ(lote, 42);
    EXPECT_EQ(terceiro, 7);
    EXPECT_TRUE(somenteLeitura);
}

TEST(PublicFields, DecimalsFromTextOrNumber)
{
    const struct {
        QVariant valor;
        const char *esperado;
    } casos[] = {
        {QStringLiteral("1500.25"), "1500.25"},
        {QStringLiteral(" 12.5 "), "12.5"},
        {2.125, "2.125"},
        {7, "7"},
        {QStringLiteral("1.500,25"), "0"},  // a workstation-formatted text is not a carried decimal
        {QDate(2024, 1, 15), "0"},
    };
    for (const auto &c : casos) {
        QObject janela;
        janela.setProperty("Quantidade", c.valor);
        // Starting from 99 shows that a value which cannot be read as a decimal, such as
        // "1.500,25" or a date, overwrites the field with 0. The call still returns true, because
        // the property was set.
        vx::Decimal quantidade = vx::Decimal::fromString(QStringLiteral("99"));
        ASSERT_TRUE(vx::takeProperty(&janela, "Quantidade", quantidade));
        EXPECT_EQ(quantidade.toString(), QString::fromLatin1(c.esperado)) << c.valor.toString().toStdString();
    }
}

TEST(PublicFields, EveryNameAskedForIsNoted_SetOrNot)
{
    QObject janela;
    janela.setProperty("ID_Lote", 42);
    int lote = 0;
    // Names are noted in the order they are first asked for. The second request for ID_Lote
    // further down adds no second entry.
    vx::takeProperty(&janela, "ID_Lote", lote);
    vx::takeProperty(&janela, "ID_Terceiro", lote);
    // The form without a variable returns the value itself, invalid when the property was not set,
    // and notes the name just the same.
    EXPECT_FALSE(vx::takeProperty(&janela, "Serie_Lote").isValid());
    vx::takeProperty(&janela, "ID_Lote", lote);
    EXPECT_EQ(vx::takenProperties(&janela), QByteArrayList({"ID_Lote", "ID_Terceiro", "Serie_Lote"}));
    EXPECT_TRUE(vx::propertyTaken(&janela, "ID_Terceiro"));
    EXPECT_FALSE(vx::propertyTaken(&janela, "ReadOnly"));
    // From here any name counts as taken, even ReadOnly, which nobody asked for by name.
    vx::takeEveryProperty(&janela);
    EXPECT_TRUE(vx::propertyTaken(&janela, "ReadOnly"));
}

// A window that takes ReadOnly when shown.
class Janela_ReadOnly : public QDialog {
public:
    bool ReadOnly = false;

protected:
    void showEvent(QShowEvent *event) override
    {
        // Read only on showing, so an opener has to set the property before that, and a window
        // never shown asks for nothing.
        vx::takeProperty(this, "ReadOnly", ReadOnly);
        QDialog::showEvent(event);
    }
};

// Registers the window and a runner taking Quantidade, and gathers what the registry reports
// untaken, as "Name: A,B".
class PropriedadesNaoTomadas : public ::testing::Test {
protected:
    // Both hooks capture this and write to or read relatadas and mostrar. Those two members are
    // declared ahead of the saved hooks, so they already exist when the hooks are installed.
    PropriedadesNaoTomadas()
        : anterior_(vx::WindowRegistry::setUntakenPropertiesHook([this](const QString &nome, const QByteArrayList &naoTomadas) {
              relatadas << nome + QStringLiteral(": ") + QString::fromLatin1(naoTomadas.join(','));
          })),
          modais_(vx::setModalHook([this](QWidget &w) {
              // Takes the place of running the window modally: showing and hiding it fires its
              // showEvent, and the call returns at once without waiting for a user.
              if (mostrar) {
                  w.show();
                  w.hide();
              }
              return 0;
          }))
    {
        vx::WindowRegistry::instance().add(QStringLiteral("TfrmTeste_ReadOnly"), [](QWidget *) -> QWidget * { return new Janela_ReadOnly; });
        // A runner has no window of its own. It reads its fields from the widget it is handed, and
        // its return value becomes the result of open.
        vx::WindowRegistry::instance().addRunner(QStringLiteral("TTeste_Executor"), [](QWidget &carregador) {
            return vx::takeProperty(&carregador, "Quantidade").toInt();
        });
    }
    ~PropriedadesNaoTomadas() override
    {
        // The registry and the hooks are shared by the whole process, so the names are removed and
        // the former hooks put back before the fixture the lambdas point to is gone.
        vx::WindowRegistry::instance().remove(QStringLiteral("TfrmTeste_ReadOnly"));
        vx::WindowRegistry::instance().remove(QStringLiteral("TTeste_Executor"));
        vx::setModalHook(std::move(modais_));
        vx::WindowRegistry::setUntakenPropertiesHook(std::move(anterior_));
    }

    QStringList relatadas;
    // Read when the hook runs, so a test can clear it at any time before calling open.
    bool mostrar = true;

private:
    vx::WindowRegistry::UntakenPropertiesHook anterior_;
    vx::ModalHook modais_;
};

TEST_F(PropriedadesNaoTomadas, AWindowShown_ReportsWhatItsOpenerSetAndItDidNotTake)
{
    bool somenteLeitura = false;
    // The first callback sets the fields before the window is shown, and the second reads the
    // window after it has run. somenteLeitura is therefore true only if showEvent took the
    // property in between.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmTeste_ReadOnly"), nullptr,
        [](QWidget &w) {
            w.setProperty("ReadOnly", true);
            w.setProperty("Somente_Leitura", true);
            w.setProperty("ID_Pedido", 7);
        },
        [&](QWidget &w) { somenteLeitura = dynamic_cast<Janela_ReadOnly &>(w).ReadOnly; });
    EXPECT_TRUE(somenteLeitura);
    // The report holds the untaken names in the order they were set; ReadOnly is absent because
    // the window asked for it.
    EXPECT_EQ(relatadas, QStringList({"TfrmTeste_ReadOnly: Somente_Leitura,ID_Pedido"}));

    relatadas.clear();
    // Setting the value to false still counts as setting it, and the window takes it, so there is
    // nothing to report.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmTeste_ReadOnly"), nullptr,
                                        [](QWidget &w) { w.setProperty("ReadOnly", false); });
    EXPECT_EQ(relatadas, QStringList()) << "all it was given it took";
}

TEST_F(PropriedadesNaoTomadas, AWindowNeverShown_IsNotChecked)
{
    // Without a showing the window had no chance to ask, so Somente_Leitura is not reported
    // although it was set and not taken.
    mostrar = false;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmTeste_ReadOnly"), nullptr,
                                        [](QWidget &w) { w.setProperty("Somente_Leitura", true); });
    EXPECT_EQ(relatadas, QStringList());
}

TEST_F(PropriedadesNaoTomadas, ARunner_IsCheckedOnceItHasRun)
{
    // Quantidade is taken and comes back as the result 3. Qtde carries the same value under a name
    // the runner does not ask for, and the report goes by name.
    const int resultado = vx::WindowRegistry::instance().open(QStringLiteral("TTeste_Executor"), nullptr, [](QWidget &carregador) {
        carregador.setProperty("Quantidade", 3);
        carregador.setProperty("Qtde", 3);
    });
    EXPECT_EQ(resultado, 3);
    EXPECT_EQ(relatadas, QStringList({"TTeste_Executor: Qtde"}));
}

TEST_F(PropriedadesNaoTomadas, AStandInTakesEveryProperty)
{
    // Registering the name again replaces the fixture's window. The factory marks everything as
    // taken before the opener sets anything, and the mark still covers properties set later.
    vx::WindowRegistry::instance().add(QStringLiteral("TfrmTeste_ReadOnly"), [](QWidget *) -> QWidget * {
        auto *w = new QDialog;
        vx::takeEveryProperty(w);
        return w;
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmTeste_ReadOnly"), nullptr,
                                        [](QWidget &w) { w.setProperty("Somente_Leitura", true); });
    EXPECT_EQ(relatadas, QStringList());
}

} // namespace
