// The write-off of non-productive material by requisition: the product shown, the button that
// follows the quantity and the reason, the two checks, the command as sent and its effect on
// the server (the balance lowered, more than the balance refused), the rights the server asks,
// and the movement history that opens it and lists the new movement.

#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Movimento.h"
#include "client/stock/UfrmInserir_Movto_Materiais_Improdutivos.h"
#include "client/stock/tests/Comandos_Enviados.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/demo/Demo.h"
#include "tests/support/ClientSession.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace vx::test;

namespace {

// Paper (product 50) kept without lots in warehouse 7 by the company's own third party 100:
// 10 boxes worth 250. Product 51 has no balance; product 99 is not registered.
const QString kImprodutivosFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 'Aços Vale Ltda', 100);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (100, 1, 'Aços Vale Ltda', 'Aços Vale');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (7, 'Improdutivos');
INSERT INTO CE_Tipo_Movimento (ID_Tipo_Movimento, Descricao_Tipo_Movimento, Descricao_Resu_Tipo_Movto) VALUES
  (1, 'Entrada', 'ENTRADA'), (21, 'Baixa por requisição', 'REQUISICAO');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, Codigo_Unidade) VALUES
  (50, 1, 'PAPEL A4', 'CX'), (51, 1, 'TONER', 'UN');
INSERT INTO CE_Produto_Saldo (ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, Saldo_Atual_Produto, Valor_Atual_Produto) VALUES
  (1, 7, 100, 50, 10, 250);
INSERT INTO CE_Movimento_Produto (ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, ID_Tipo_Movimento, Data_Movimento_Produto,
                                  Qtde_Movimento_Produto, Valor_Movimento_Produto) VALUES
  (1, 7, 100, 50, 1, '2016-01-04 08:00:00', 10, 250);
)");

// The whole command is compared as one string, so the order of the elements counts as much as
// their values. The quantity goes out with a decimal comma and the date as day/month/year, taken
// from the fixed clock below. The reason has no outer spaces, although one test types them. Two
// tests share this text: the window opened directly and the one opened from the history must send
// the same command.
const QString kComandoEsperado = QStringLiteral(
    "<criar_movimento_material_improdutivo><id_empresa>1</id_empresa><id_tipo_movimento>21</id_tipo_movimento>"
    "<id_produto>50</id_produto><id_almoxarifado>7</id_almoxarifado><id_terceiro>100</id_terceiro>"
    "<data_movimento_produto>05/01/2016 10:30:00</data_movimento_produto><qtde_movimento_produto>1,5</qtde_movimento_produto>"
    "<id_tipo_documento>5</id_tipo_documento><historico_movto_produto>Papel da recepcao</historico_movto_produto>"
    "<id_resp_req_consumo>1</id_resp_req_consumo></criar_movimento_material_improdutivo>");

// Base of the tests that run on the small fixture above. A derived class changes only the list of
// behaviours given to the user, so a different outcome there comes from the rights and not from
// the data.
class BaixaImprodutivos : public RegistroTeste {
protected:
    // The rows that give the user the behaviours are appended to the fixture SQL, so they are
    // loaded together with the stock data. With no argument the user holds behaviour 112, which
    // the write-off needs.
    explicit BaixaImprodutivos(std::initializer_list<int> comportamentos = {112})
        : RegistroTeste(kImprodutivosFixture + Comportamentos_Usuario(comportamentos))
    {
        session.server.grant({"CE"});
    }

    // Opens the window as the movement history does and runs the script on it.
    void abrir(int produto, const std::function<void(TfrmInserir_Movto_Materiais_Improdutivos &)> &roteiro)
    {
        // The script is registered before the window opens, because it has to run while the window
        // is up; by the time control returns here the window is already finished.
        modals.expect<TfrmInserir_Movto_Materiais_Improdutivos>("TfrmInserir_Movto_Materiais_Improdutivos", roteiro);
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmInserir_Movto_Materiais_Improdutivos"), &session.main(),
                                            [produto](QWidget &w) {
                                                // The registry hands the window over as a plain
                                                // QWidget, so the three keys are set by property
                                                // name. A misspelt name would compile and leave the
                                                // window without that key.
                                                w.setProperty("ID_Produto", produto);
                                                w.setProperty("ID_Almoxarifado", 7);
                                                w.setProperty("ID_Terceiro", 100);
                                            });
        // Without this check a window that never appeared would let the test pass, since the
        // expectations inside the script would simply not run.
        modals.verify();
    }

    // The server's rights refuse the write-off: the error is shown, the window stays open and
    // nothing is written.
    void incluirRecusadaPeloServidor()
    {
        abrir(50, [&](TfrmInserir_Movto_Materiais_Improdutivos &w) {
            typeText(&w, "edtQuantidade", "1");
            typeText(&w, "edtHistorico_Movto_Produto", "Consumo");
            // The message has to be expected before the click, because it is shown while the click
            // is being handled.
            messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
            click(&w, "btnIncluir");
            messages.verify();
            EXPECT_TRUE(w.isVisible());
            // A refusal for lack of rights leaves the window open, so the script has to close it
            // itself.
            reject(w);
        });
        // Both sides are checked: the balance row keeps its 10 and no movement of type 21 exists.
        EXPECT_EQ(saldo(), "10");
        EXPECT_EQ(baixas(), "0");
    }

    QStringList comandos() { return comandosEnviados(session.server, QStringLiteral("criar_movimento_material_improdutivo")); }
    // The balance comes back as the database's text, with a decimal point: 8.5 here, where the
    // window and the command write a comma.
    QString saldo() { return servidor("SELECT Saldo_Atual_Produto FROM CE_Produto_Saldo WHERE ID_Produto = 50"); }
    // Counts type 21 only, so the opening entry of the fixture, which is type 1, does not disturb
    // the expected 0.
    QString baixas() { return servidor("SELECT COUNT(*) FROM CE_Movimento_Produto WHERE ID_Tipo_Movimento = 21"); }

    // Stops the time at 05/01/2016 10:30, the moment written in the expected command and one day
    // after the fixture's opening entry. Without it the exact comparison of the command could not
    // hold.
    FixedClock relogio{QDateTime(QDate(2016, 1, 5), QTime(10, 30))};
    Modals modals;
};

class BaixaSemComportamento : public BaixaImprodutivos {
protected:
    // The empty braces matter: leaving the argument out would bring back the default list with
    // 112.
    BaixaSemComportamento() : BaixaImprodutivos({}) {}
};

} // namespace

// Quantity and reason are changed one at a time, so each check on the button shows the effect of a
// single field. Closing by reject must send no command.
TEST_F(BaixaImprodutivos, ProductShown_ButtonFollowsQuantityAndReason_LeavingGoesToTheButton)
{
    abrir(50, [](TfrmInserir_Movto_Materiais_Improdutivos &w) {
        EXPECT_EQ(w.windowTitle(), "Inclusão de Movimento de Baixa de Produtos por Requisição");
        EXPECT_EQ(w.edtProduto->text(), "PAPEL A4");
        EXPECT_EQ(w.edtUnidade->text(), "CX");
        EXPECT_TRUE(w.edtProduto->isReadOnly());
        EXPECT_TRUE(w.edtUnidade->isReadOnly());
        EXPECT_FALSE(w.btnIncluir->isEnabled());
        typeText(&w, "edtQuantidade", "1,5");
        EXPECT_FALSE(w.btnIncluir->isEnabled()) << "no reason yet";
        typeText(&w, "edtHistorico_Movto_Produto", "Papel");
        EXPECT_TRUE(w.btnIncluir->isEnabled());
        leave(w.edtHistorico_Movto_Produto);
        EXPECT_EQ(QApplication::focusWidget(), w.btnIncluir);
        replaceText(w.edtQuantidade, "0");
        EXPECT_FALSE(w.btnIncluir->isEnabled()) << "a quantity of 0";
        replaceText(w.edtQuantidade, "2");
        EXPECT_TRUE(w.btnIncluir->isEnabled());
        replaceText(w.edtHistorico_Movto_Produto, "");
        EXPECT_FALSE(w.btnIncluir->isEnabled()) << "no reason";
        reject(w);
    });
    EXPECT_TRUE(comandos().isEmpty());
}

// The fixture holds 10 boxes worth 250, or 25 each. Writing off 1.5 leaves 8.5, and the movement
// is stored with negative signs: -1.5 in quantity and -37.5 in value (1.5 x 25).
TEST_F(BaixaImprodutivos, Include_SendsTheTenElementsInOrder_LowersTheBalance_AndCloses)
{
    abrir(50, [&](TfrmInserir_Movto_Materiais_Improdutivos &w) {
        typeText(&w, "edtQuantidade", "1,5");
        // The outer spaces must be gone both from the command and from the stored row, while the
        // spaces between the words stay.
        typeText(&w, "edtHistorico_Movto_Produto", "  Papel da recepcao  ");
        click(&w, "btnIncluir");
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(comandos(), QStringList({kComandoEsperado}));
    EXPECT_EQ(saldo(), "8.5");
    EXPECT_EQ(servidor("SELECT Qtde_Movimento_Produto || '|' || Valor_Movimento_Produto || '|' || Historico_Movto_Produto || '|' || "
                       "ID_Resp_Req_Consumo FROM CE_Movimento_Produto WHERE ID_Tipo_Movimento = 21"),
              "-1.5|-37.5|Papel da recepcao|1");
}

// The button looks only at whether the text is empty, so three spaces enable it; the check made on
// the click is stricter and refuses them. Both refusals happen in the window, before any command
// is sent.
TEST_F(BaixaImprodutivos, BlankReason_EnablesTheButtonButIsRefused_ZeroQuantityToo)
{
    abrir(50, [&](TfrmInserir_Movto_Materiais_Improdutivos &w) {
        typeText(&w, "edtQuantidade", "1");
        typeText(&w, "edtHistorico_Movto_Produto", "   ");
        EXPECT_TRUE(w.btnIncluir->isEnabled()) << "the text is not empty";
        messages.expect(Information, "É necessário informar o Motivo da Requisição!");
        click(&w, "btnIncluir");
        messages.verify();
        EXPECT_TRUE(w.isVisible());

        replaceText(w.edtHistorico_Movto_Produto, "Consumo");
        w.edtQuantidade->setValue(vx::Decimal());
        messages.expect(Information, "É necessário informar a quantidade a ser baixada pela requisição!");
        // The handler is called directly because a quantity of 0 disables the button, and a
        // disabled Qt button ignores clicks. This is how the second check is reached.
        w.btnIncluirClick();
        messages.verify();
        EXPECT_TRUE(w.isVisible());
        reject(w);
    });
    EXPECT_TRUE(comandos().isEmpty());
    EXPECT_EQ(saldo(), "10");
}

// 10,001 is above the balance of 10 by one thousandth, so rounding the quantity to two decimals
// would hide the excess. Here the command does reach the server, and the window closes after the
// message, unlike a refusal for lack of rights, which keeps it open.
TEST_F(BaixaImprodutivos, AboveTheBalance_TheServersRefusalIsShown_NothingChanges_WindowCloses)
{
    abrir(50, [&](TfrmInserir_Movto_Materiais_Improdutivos &w) {
        typeText(&w, "edtQuantidade", "10,001");
        typeText(&w, "edtHistorico_Movto_Produto", "Consumo");
        messages.expect(Information, "Não existe saldo suficiente do Produto para que seja efetuada a baixa!");
        click(&w, "btnIncluir");
        messages.verify();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(comandos().size(), 1);
    EXPECT_EQ(saldo(), "10");
    EXPECT_EQ(baixas(), "0");
}

// The window does not stop on a product it cannot find: it leaves the two edits empty and still
// sends the id. The server answers as it does for a missing balance.
TEST_F(BaixaImprodutivos, UnknownProduct_EditsStayEmpty_TheCommandIsStillSent)
{
    abrir(99, [&](TfrmInserir_Movto_Materiais_Improdutivos &w) {
        EXPECT_TRUE(w.edtProduto->text().isEmpty());
        EXPECT_TRUE(w.edtUnidade->text().isEmpty());
        typeText(&w, "edtQuantidade", "1");
        typeText(&w, "edtHistorico_Movto_Produto", "Consumo");
        messages.expect(Information, "Não existe saldo suficiente do Produto para que seja efetuada a baixa!");
        click(&w, "btnIncluir");
    });
    // An assertion that ends the test, because the next line reads the first element and would be
    // out of range on an empty list.
    ASSERT_EQ(comandos().size(), 1);
    EXPECT_TRUE(comandos()[0].contains("<id_produto>99</id_produto>"));
}

TEST_F(BaixaSemComportamento, WithoutBehaviour112_TheServerRefuses_NothingIsWritten)
{
    incluirRecusadaPeloServidor();
}

TEST_F(BaixaImprodutivos, InAnotherUsersName_TheServerRefuses)
{
    // The user still holds behaviour 112 here, so the refusal comes from this change alone. It is
    // made before the window opens.
    session.main().Entidade_Atual = 9;
    incluirRecusadaPeloServidor();
}

TEST_F(BaixaImprodutivos, FromTheMovementHistory_TheNewMovementIsListed)
{
    TfrmCE_Movimento historico(&session.main());
    // The four keys are set before the window is shown, and the list then holds one row, the
    // fixture's opening entry. That count is the starting point for the check at the end.
    historico.ID_Empresa = 1;
    historico.ID_Almoxarifado = 7;
    historico.ID_Terceiro = 100;
    historico.ID_Produto = 50;
    showWindow(&historico);
    ASSERT_EQ(historico.cdsCE_Movimento.recordCount(), 1);
    modals.expect<TfrmInserir_Movto_Materiais_Improdutivos>("TfrmInserir_Movto_Materiais_Improdutivos",
                                                            [](TfrmInserir_Movto_Materiais_Improdutivos &w) {
                                                                // The history's own activation is still queued on
                                                                // the offscreen desktop; the new window takes it back.
                                                                activate(&w);
                                                                // Shows that the history passed its own product on
                                                                // to the new window, as the test sets no property on
                                                                // it.
                                                                EXPECT_EQ(w.edtProduto->text(), "PAPEL A4");
                                                                typeText(&w, "edtQuantidade", "1,5");
                                                                typeText(&w, "edtHistorico_Movto_Produto", "Papel da recepcao");
                                                                click(&w, "btnIncluir");
                                                            });
    historico.InserirMovtodeBaixaporRequisicao1->trigger();
    modals.verify();
    EXPECT_EQ(comandos(), QStringList({kComandoEsperado}));
    // The test never refreshes the list itself, so the second row shows that the history reloads
    // after the write-off. The first row is the opening entry, which was inserted without a
    // reason.
    EXPECT_EQ(coluna(historico.cdsCE_Movimento, "Historico_Movto_Produto"), QStringList({"", "Papel da recepcao"}));
}

// Runs on the demo data instead of the fixture, with its own session and modals. The clock is not
// fixed here, so the result is checked through the balance and not through the command text.
TEST(BaixaImprodutivos_Demo, TheGlovesInWarehouse7_AreWrittenOff)
{
    ClientSession session(QString(), 1, 1);
    vx::server::createDemo(session.server.core(), "DemoSenha1", "1.0.0.0");
    Modals modals;
    modals.expect<TfrmInserir_Movto_Materiais_Improdutivos>("TfrmInserir_Movto_Materiais_Improdutivos",
                                                            [](TfrmInserir_Movto_Materiais_Improdutivos &w) {
                                                                EXPECT_EQ(w.edtUnidade->text(), "PC");
                                                                typeText(&w, "edtQuantidade", "2");
                                                                typeText(&w, "edtHistorico_Movto_Produto", "Manutencao da linha 2");
                                                                click(&w, "btnIncluir");
                                                            });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmInserir_Movto_Materiais_Improdutivos"), &session.main(), [](QWidget &w) {
        w.setProperty("ID_Produto", 6101);
        w.setProperty("ID_Almoxarifado", 7);
        w.setProperty("ID_Terceiro", 3001);
    });
    modals.verify();
    // 1062 over 118 pieces is 9 each, so taking out 2 pieces at that cost means the demo started
    // from 120 pieces worth 1080. A change to the demo stock of this product changes these
    // figures.
    EXPECT_EQ(session.server.value("SELECT Saldo_Atual_Produto || '|' || Valor_Atual_Produto FROM CE_Produto_Saldo WHERE ID_Produto = 6101"),
              "118|1062");
}
