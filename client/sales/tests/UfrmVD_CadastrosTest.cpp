// The sales registers: order types (available by default, "Disponível" only while editing),
// statuses (the code fixed once saved), cancellation reasons of the current company, and the
// company's sales parameters (one row, six responsibles checked in order, the tolerance kept
// to behaviour 46 also on the server, never deleted).

#include "client/sales/UfrmVD_Motivo_Cancelamento.h"
#include "client/sales/UfrmVD_Parametro.h"
#include "client/sales/UfrmVD_Status_Pedido.h"
#include "client/sales/UfrmVD_Tipo_Pedido.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"

#include <QComboBox>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Company 1 has its row of parameters and company 2 has none, which is what the branch tests need.
// Reason 1 exists in both companies with different texts, so a list that ignored the company would
// show it. User 1 also gets access to company 2.
const QString kCadastrosVendasFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES
  (2, 'Ana Souza', 'ana'), (3, 'Bruno Lima', 'bruno'), (7, 'Fábio Diretor', 'fabio'), (8, 'Gabriela Gerente', 'gabriela');
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (2, 1, 'S');
INSERT INTO VD_Status_Pedido (ID_Status_Pedido_Venda, Descr_Status_Pedido_Venda) VALUES (1, 'Não Finalizado'), (9, 'Aprovado');
INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel, Ordem_de_Visualizacao)
  VALUES (1, 'Venda Normal', 'S', 1), (3, 'Venda Especial', 'N', 3);
INSERT INTO VD_Motivo_Cancelamento (ID_Empresa, ID_Motivo_Cancelamento, Descr_Motivo_Cancelamento) VALUES
  (1, 1, 'Preço'), (1, 2, 'Prazo'), (2, 1, 'Desistência da filial');
INSERT INTO VD_Parametro (ID_Empresa, ID_Responsavel_Gerencia, ID_Responsavel_Credito, ID_Responsavel_Diretoria,
  ID_Resp_Padrao_Alteracao_PV, ID_Responsavel_Suprimentos, ID_Resp_Aprov_PV_Nao_Disp, Valor_Minimo_Duplicata_PV,
  Perc_Tolerancia_Liquidacao_PV) VALUES (1, 8, 2, 7, 8, 3, 7, 500, 5);
)");

// Grants the four registers by their menu items, since the server refuses changes to a register
// whose item the user lacks.
class CadastrosVendas : public RegistroTeste {
protected:
    // The company is a parameter so that a derived fixture can run the same data from another
    // company.
    explicit CadastrosVendas(int empresa = 1) : RegistroTeste(kCadastrosVendasFixture, empresa)
    {
        session.server.grant({"VD_Tipo_Pedido", "VD_Status_Pedido", "VD_Motivo_Cancelamento", "VD_Parametro"});
    }

    Modals modals;
};

// The approver search answers with a user, or closes without one (0).
void responderProcura(Modals &modals, int grupoEsperado, int escolhido)
{
    // The values are captured by copy because the script runs later, when the search opens, after
    // this function has returned.
    modals.expect("TfrmProcura_Responsavel_Aprovacao", [=](QWidget &j) {
        // The group tells which responsible is being sought, and a button wired to the wrong group
        // fails here.
        EXPECT_EQ(j.property("ID_Grupo_Entidade").toInt(), grupoEsperado);
        EXPECT_EQ(j.property("ID_Entidade").toInt(), 1);
        if (escolhido > 0) {
            j.setProperty("Responsavel_Selecionado", escolhido);
            accept(j);
        } else {
            reject(j);
        }
    });
}

} // namespace

// Goes through a whole insertion and then an alteration that is given up, watching when the code
// and the availability can be changed.
TEST_F(CadastrosVendas, TipoPedido_NovoDisponivel_DescricaoObrigatoria_DisponivelSoEmEdicao)
{
    auto w = abrir<TfrmVD_Tipo_Pedido>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Tipos de Pedido");
    auto *disponivel = find<QComboBox>(w.get(), "dbcbTipo_Pedido_Venda_Disponivel");
    EXPECT_FALSE(disponivel->isEnabled());
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(disponivel->isEnabled());
    // A new type starts as available; the combo shows "Sim" and the table stores 'S'.
    EXPECT_EQ(disponivel->currentText(), "Sim");
    typeText(w.get(), "dbedtID_Tipo_Pedido_Venda", "12");
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Descrição antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The refused confirmation leaves the record in edition with what was typed, so only the
    // description has to be added.
    EXPECT_TRUE(w->Editando());
    typeText(w.get(), "dbedtDescricao_Tipo_Pedido_Venda", "Venda Exportacao");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_FALSE(disponivel->isEnabled());
    // Joins the two columns to check both at once: 'S' followed by the description.
    EXPECT_EQ(servidor("SELECT Tipo_Pedido_Venda_Disponivel || Descricao_Tipo_Pedido_Venda FROM VD_Tipo_Pedido WHERE ID_Tipo_Pedido_Venda = 12"),
              "SVenda Exportacao");

    // Alterar: the code stays, the availability may change; Esc leaves both as they were.
    w->cdsCadastro.locate(QStringLiteral("ID_Tipo_Pedido_Venda"), vx::Value(3));
    pressKeys(w.get(), QKeySequence("Ctrl+A"));
    EXPECT_FALSE(find<QWidget>(w.get(), "dbedtID_Tipo_Pedido_Venda")->isEnabled());
    EXPECT_TRUE(disponivel->isEnabled());
    pressKey(w.get(), Qt::Key_Escape);
    // Outside edition the two fields behave in opposite ways: the code is enabled, the
    // availability is not.
    EXPECT_TRUE(find<QWidget>(w.get(), "dbedtID_Tipo_Pedido_Venda")->isEnabled());
    EXPECT_FALSE(disponivel->isEnabled());
}

// A type an order carries is not deleted: the server's refusal, then the register's message, and
// the type stays listed; a type no order carries goes.
TEST_F(CadastrosVendas, TipoPedido_ExcluirUmTipoQueUmPedidoUsa_ServidorRecusaERegistroFica)
{
    // Order 501 is inserted before the window opens and makes type 3 a type in use.
    session.server.exec(QStringLiteral("INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Tipo_Pedido_Venda) VALUES (501, 1, 3);"));
    auto w = abrir<TfrmVD_Tipo_Pedido>();
    w->cdsCadastro.locate(QStringLiteral("ID_Tipo_Pedido_Venda"), vx::Value(3));
    // Three messages in this order: the question, the server's reason with the code, then the
    // register's own notice.
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes)
        .expect(Information, "O código 3 está sendo utilizado em Pedidos de Venda e não pode ser excluído.")
        .expect(Information, "Impossível efetuar exclusão de registro!");
    click(w.get(), "btnExcluir");
    messages.verify();
    // The record must be back in the list after the refusal, not merely still on the server;
    // otherwise the window would show a deletion that never happened.
    EXPECT_EQ(coluna(w->cdsCadastro, "ID_Tipo_Pedido_Venda"), QStringList({"1", "3"}));
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Tipo_Pedido WHERE ID_Tipo_Pedido_Venda = 3"), "1");
    EXPECT_EQ(servidor("SELECT ID_Tipo_Pedido_Venda FROM VD_Pedido WHERE ID_Pedido_Venda = 501"), "3");

    // Type 1 has no order, so the question is the only message and one type remains.
    w->cdsCadastro.locate(QStringLiteral("ID_Tipo_Pedido_Venda"), vx::Value(1));
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Tipo_Pedido"), "1");
}

// The code is the key of the record, so it is locked only during an alteration. Both ways out,
// confirming and Esc, must release it, and an insertion must leave it open.
TEST_F(CadastrosVendas, StatusPedido_CodigoFixoNaAlteracao_LiberadoAposConfirmarCancelarEIncluir)
{
    auto w = abrir<TfrmVD_Status_Pedido>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Status de Pedido");
    auto *codigo = find<QWidget>(w.get(), "dbedtID_Status_Pedido_Venda");
    EXPECT_TRUE(codigo->isEnabled());
    w->cdsCadastro.locate(QStringLiteral("ID_Status_Pedido_Venda"), vx::Value(9));
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(codigo->isEnabled());
    replaceText(w.get(), "dbedtDescr_Status_Pedido_Venda", "Aprovado Final");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(codigo->isEnabled());
    EXPECT_EQ(servidor("SELECT Descr_Status_Pedido_Venda FROM VD_Status_Pedido WHERE ID_Status_Pedido_Venda = 9"), "Aprovado Final");
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(codigo->isEnabled());
    pressKey(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(codigo->isEnabled());
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(codigo->isEnabled());
    // Gives up the insertion so the test does not end with a record in edition.
    click(w.get(), "btnCancelar");
}

TEST_F(CadastrosVendas, MotivoCancelamento_SoDaEmpresaAtual_NovoPertenceAEla)
{
    auto w = abrir<TfrmVD_Motivo_Cancelamento>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Motivos de Cancelamento");
    // The reason of company 2 stays out of the list.
    EXPECT_EQ(coluna(w->cdsCadastro, "Descr_Motivo_Cancelamento"), QStringList({"Preço", "Prazo"}));
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbedtID_Motivo_Cancelamento", "3");
    typeText(w.get(), "dbedtDescr_Motivo_Cancelamento", "Credito negado");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT ID_Empresa FROM VD_Motivo_Cancelamento WHERE Descr_Motivo_Cancelamento = 'Credito negado'"), "1");
    // The company was never typed: the window fills it in, and the new reason joins the list of
    // company 1.
    EXPECT_EQ(coluna(w->cdsCadastro, "ID_Empresa"), QStringList({"1", "1", "1"}));
}

TEST_F(CadastrosVendas, Registros_SemOItemDeMenu_OServidorRecusa)
{
    // Takes back the menu items that the fixture's constructor granted.
    session.server.exec(QStringLiteral("DELETE FROM CA_Modulo_Menu_Entidade"));
    const std::vector<std::pair<const char *, const char *>> casos = {
        {"dspVD_Tipo_Pedido", "ID_Tipo_Pedido_Venda"}, {"dspVD_Status_Pedido", "ID_Status_Pedido_Venda"},
        {"dspVD_Motivo_Cancelamento", "ID_Motivo_Cancelamento"}, {"dspVD_Parametro", "ID_Empresa"}};
    for (const auto &[provider, chave] : casos) {
        // The request goes straight to the connection with no window involved, so the refusal has
        // to come from the server. One insertion per provider, holding only a key of 77.
        vx::ApplyRequest r{QStringLiteral("SVD"), QString::fromLatin1(provider), 0,
                           {{vx::DeltaAction::Insert, {}, {{QString::fromLatin1(chave), vx::Value(77)}}}}};
        EXPECT_THROW(session.server.connection().apply(r), vx::ConnectionError) << provider;
    }
}

// The same data seen from company 2, which has no row of parameters yet.
class ParametroFilial : public CadastrosVendas {
protected:
    ParametroFilial() : CadastrosVendas(2) {}
};

// Follows the single row of a company from its absence to its creation, and then tries every way
// of adding a second one or deleting it.
TEST_F(ParametroFilial, SemParametros_IncluirUmaVez_NuncaExcluir)
{
    JanelaSubstituta procura(QStringLiteral("TfrmProcura_Responsavel_Aprovacao"));
    auto w = abrir<TfrmVD_Parametro>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Parâmetros para o Módulo de Vendas");
    // The window must fit a screen of 1280 by 800.
    EXPECT_LE(w->sizeHint().width(), 1280);
    EXPECT_LE(w->sizeHint().height(), 800);
    EXPECT_TRUE(w->cdsVD_Parametro.isEmpty());
    EXPECT_TRUE(w->btnIncluir->isEnabled());
    EXPECT_FALSE(w->btnExcluir->isEnabled());
    // With one row per company there is nothing to move through or to filter.
    for (const char *oculto : {"btnPrimeiro", "btnAnterior", "btnProximo", "btnUltimo", "btnFiltrar"})
        EXPECT_FALSE(find<QWidget>(w.get(), oculto)->isVisible()) << oculto;
    EXPECT_FALSE(find<QWidget>(w.get(), "btnProcura_ID_Responsavel_Gerencia")->isEnabled());

    click(w.get(), "btnIncluir");
    // The company comes from the session, not from the user.
    EXPECT_EQ(w->cdsVD_Parametro.fieldByName("ID_Empresa")->asInteger(), 2);
    // Gerência 3, Crédito 4, Diretoria 2, the other three 4.
    const std::vector<std::tuple<const char *, int, int>> escolhas = {
        {"btnProcura_ID_Responsavel_Gerencia", 3, 8}, {"btnProcura_ID_Responsavel_Credito", 4, 2},
        {"btnProcura_ID_Responsavel_Diretoria", 2, 7}, {"btnProcura_ID_Resp_Padrao_Alteracao_PV", 4, 8},
        {"btnProcura_ID_Responsavel_Suprimentos", 4, 3}, {"btnProcura_ID_Resp_Aprov_PV_Nao_Disp", 4, 7}};
    // Each search is verified before the next button is clicked, so a failure points at the
    // responsible it belongs to.
    for (const auto &[botao, grupo, usuario] : escolhas) {
        responderProcura(modals, grupo, usuario);
        click(w.get(), botao);
        modals.verify();
    }
    EXPECT_EQ(find<QLineEdit>(w.get(), "edtNome_ID_Responsavel_Diretoria")->text(), "Fábio Diretor");
    // Closing the search without a choice keeps the responsible.
    responderProcura(modals, 2, 0);
    click(w.get(), "btnProcura_ID_Responsavel_Diretoria");
    // The user 7 chosen in the loop is still there.
    EXPECT_EQ(w->cdsVD_Parametro.fieldByName("ID_Responsavel_Diretoria")->asInteger(), 7);
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // Reads four of the responsibles as one text: 8, 2, 7 and 3, as picked above.
    EXPECT_EQ(servidor("SELECT ID_Responsavel_Gerencia || '/' || ID_Responsavel_Credito || '/' || ID_Responsavel_Diretoria || '/' || "
                       "ID_Responsavel_Suprimentos FROM VD_Parametro WHERE ID_Empresa = 2"),
              "8/2/7/3");
    // The row now exists, so inserting is over; deleting was never offered.
    EXPECT_FALSE(w->btnIncluir->isEnabled());
    EXPECT_FALSE(w->btnExcluir->isEnabled());
    EXPECT_EQ(find<QLineEdit>(w.get(), "edtNome_ID_Responsavel_Gerencia")->text(), "Gabriela Gerente");

    // Incluir stays off after an edit and a cancel; Ctrl+D deletes nothing.
    click(w.get(), "btnAlterar");
    pressKey(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->btnIncluir->isEnabled());
    pressKeys(w.get(), QKeySequence("Ctrl+I"));
    // The shortcut must respect the disabled button, or a second row could be started from the
    // keyboard.
    EXPECT_FALSE(w->Editando());
    pressKeys(w.get(), QKeySequence("Ctrl+D"));
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Parametro WHERE ID_Empresa = 2"), "1");
    // Nor may a request written by hand.
    vx::ApplyRequest excluir{QStringLiteral("SVD"), QStringLiteral("dspVD_Parametro"), 0,
                             {{vx::DeltaAction::Delete, {{QStringLiteral("ID_Empresa"), vx::Value(2)}}, {}}}};
    // This refusal comes back as one error in the reply, whereas a missing menu item makes apply
    // throw.
    EXPECT_EQ(session.server.connection().apply(excluir).errors.size(), 1u);
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Parametro WHERE ID_Empresa = 2"), "1");
}

TEST_F(CadastrosVendas, Parametro_ResponsavelVazio_Recusado_TambemComEnter)
{
    // Leaves one of the six responsibles empty in the only row there is, that of company 1.
    session.server.exec(QStringLiteral("UPDATE VD_Parametro SET ID_Responsavel_Credito = NULL"));
    auto w = abrir<TfrmVD_Parametro>();
    EXPECT_EQ(find<QLineEdit>(w.get(), "edtNome_ID_Responsavel_Credito")->text(), "");
    EXPECT_EQ(find<QLineEdit>(w.get(), "edtNome_ID_Responsavel_Suprimentos")->text(), "Bruno Lima");
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(find<QWidget>(w.get(), "btnProcura_ID_Responsavel_Credito")->isEnabled());
    replaceText(w.get(), "dbedtEMail_Resp_Liquid_Cancel_PV", "");
    // Forgets the requests made so far, so that the check at the end counts only what the two
    // confirmations send.
    session.server.clearRecords();
    messages.expect(Information, "Todos os Responsáveis devem ser Informados!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    messages.expect(Information, "Todos os Responsáveis devem ser Informados!");
    // Return in this field confirms too, and must pass through the same check as the button.
    pressKey(find<QWidget>(w.get(), "dbedtEMail_Resp_Liquid_Cancel_PV"), Qt::Key_Return);
    messages.verify();
    EXPECT_TRUE(w->Editando());
    // The refusal happens in the window: nothing reached the server.
    EXPECT_TRUE(session.server.applies().empty());
    click(w.get(), "btnCancelar");
}

// Behaviour 46 guards the tolerance twice, by the disabled field and by the server, which must
// refuse a request that did not come from the window.
TEST_F(CadastrosVendas, Parametro_ToleranciaSoComComportamento46_TambemNoServidor)
{
    {
        // The block closes this window before the behaviour is granted; the effect on the field is
        // checked in a second window opened afterwards.
        auto w = abrir<TfrmVD_Parametro>();
        EXPECT_FALSE(w->dbcalcPerc_Tolerancia_Liquidacao_PV->isEnabled());
        click(w.get(), "btnAlterar");
        EXPECT_FALSE(w->dbcalcPerc_Tolerancia_Liquidacao_PV->isEnabled());
        // Without the behaviour the remaining parameters can still be changed and saved.
        replaceText(w.get(), "dbedtDias_Sem_Prod_Aprov_Diretoria", "15");
        click(w.get(), "btnconfirmar");
        EXPECT_EQ(servidor("SELECT Dias_Sem_Prod_Aprov_Diretoria FROM VD_Parametro WHERE ID_Empresa = 1"), "15");
    }
    // Builds an update of the tolerance alone for company 1, the same request used before and
    // after the grant.
    const auto tolerancia = [](const char *valor) {
        return vx::ApplyRequest{QStringLiteral("SVD"), QStringLiteral("dspVD_Parametro"), 0,
                                {{vx::DeltaAction::Update, {{QStringLiteral("ID_Empresa"), vx::Value(1)}},
                                  {{QStringLiteral("Perc_Tolerancia_Liquidacao_PV"), vx::Value(QString::fromLatin1(valor))}}}}};
    };
    EXPECT_THROW(session.server.connection().apply(tolerancia("9")), vx::ConnectionError);
    // The 5 of the fixture is intact, so the refused request changed nothing.
    EXPECT_EQ(servidor("SELECT Perc_Tolerancia_Liquidacao_PV FROM VD_Parametro WHERE ID_Empresa = 1"), "5");
    // The first list holds menu items and the second behaviours; only 46 is added here.
    session.server.grant({}, {46});
    EXPECT_EQ(session.server.connection().apply(tolerancia("9")).errors.size(), 0u);
    EXPECT_EQ(servidor("SELECT Perc_Tolerancia_Liquidacao_PV FROM VD_Parametro WHERE ID_Empresa = 1"), "9");
    auto w = abrir<TfrmVD_Parametro>();
    EXPECT_TRUE(w->dbcalcPerc_Tolerancia_Liquidacao_PV->isEnabled());
}
