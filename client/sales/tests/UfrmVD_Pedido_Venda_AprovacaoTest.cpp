// The sales order's finalisation and approvals: the finalisation's refusals in their order and
// its exact command, the commission save that stops it, the approval buttons per status and
// user, the board approval's questions, the decision command and the server's refusal, the
// minimum duplicate releases and the credit approval dialog.

#include "client/sales/UfrmVD_Pedido_Venda.h"
#include "client/sales/UfrmCU_VD_Pedido.h"
#include "client/sales/UfrmVD_Pedido_Venda_Aprovacao_Credito.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/system/Clock.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QLabel>
#include <QRegularExpression>
#include <QTextEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// Users 3 (issuer), 7 (board), 8 (management), 9 (credit, behaviour 163). Company 2 ("Filial")
// invoices some orders: it knows customer 1 by its CNPJ, representative 7 by his, and the
// condition "30/45 DIAS" alike. Customer 4 is a delivery party without state registration.
const QString kAprovacaoFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES
  (3, 'Bruno Lima', 'bruno'), (7, 'Fábio Diretor', 'fabio'), (8, 'Gabriela Gerente', 'gabriela'), (9, 'Carla Crédito', 'carla');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 9, 163, 'S');
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, Nome_Fantasia_Empresa) VALUES (1, 55, 35, 'Matriz'), (2, 55, 35, 'Filial');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF, ID_Pais, Codigo_Estado, Cliente_de_Programacao,
  Bloqueado_Venda, Bloqueado_Producao, Inscricao_Estadual) VALUES
  (1, 1, 'ACME', '11222333000181', 55, 35, 'N', 'N', 'N', '111'), (4, 1, 'Depósito Sul', '44555666000100', 55, 35, 'N', 'N', 'N', 'ISENTO'),
  (21, 2, 'ACME Filial', '11222333000181', 55, 35, 'N', 'N', 'N', '111');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, CNPJ_CPF_Representante, Disponivel) VALUES
  (7, 1, 'Carlos Menezes', '12345678901', 'S'), (27, 2, 'Carlos Menezes', '12345678901', 'S');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Cond_Pagto_Disponivel,
  Disponivel_para_Op_de_Venda) VALUES (30, 1, '30/45 DIAS', 'S', 'S'), (31, 2, '30/45 DIAS', 'S', 'S');
INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, Qtde_Dias_Pagamento, Percentual_Pagamento)
  VALUES (30, 1, 30, 50), (30, 2, 45, 50), (31, 1, 30, 50), (31, 2, 45, 50);
INSERT INTO VD_Parametro (ID_Empresa, ID_Responsavel_Diretoria, Valor_Minimo_Duplicata_PV) VALUES (1, 7, 500);
INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Destino_Venda, ID_Terceiro) VALUES (1, 1, 1);
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (60, 6, 1), (10, 1, 1);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (600, 60), (100, 10);
INSERT INTO VD_Status_Pedido (ID_Status_Pedido_Venda, Descr_Status_Pedido_Venda) VALUES
  (1, 'Não Finalizado'), (2, 'Aguardando Gerência'), (3, 'Aguardando Crédito'), (4, 'Aguardando Diretoria'),
  (6, 'Reprovado pela Gerência'), (9, 'Aprovado');
INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES
  (1, 'Venda Normal', 'S'), (4, 'Venda Entrega ao Cliente', 'N'), (6, 'Beneficiamento', 'S'), (8, 'Transferência', 'S'),
  (11, 'Retorno', 'S');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
  Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao, Observacoes_PV,
  ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia, ID_Resp_Aprovacao_Diretoria, ID_Tipo_Pedido_Venda, ID_Empresa_Fat_Transferencia,
  Perc_Comissao_Comprador_PV, Valor_Min_Dupl_Liberado_PV, Valor_Min_Dupl_Liberado_Fat, Data_Aprovacao_Gerencia, Data_Aprovacao_Credito,
  Data_Aprovacao_Diretoria) VALUES
  (701, 1, 4, 4, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 1, 8, 7, 1, 2, 1, 'S', 'N', NULL, NULL, NULL),
  (702, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 1, 8, 7, 1, 2, 1, 'S', 'N', NULL, NULL, NULL),
  (703, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 1, 8, 7, 1, 2, 1, 'S', 'N', NULL, NULL, NULL),
  (704, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 1, 8, 7, 1, NULL, 1, 'N', 'N', NULL, NULL, NULL),
  (705, 1, 1, 4, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 1, 8, 7, 1, NULL, 1, 'S', 'N', NULL, NULL, NULL),
  (706, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 1, 8, 7, 4, NULL, 1, 'S', 'N', NULL, NULL, NULL),
  (707, 1, 1, 4, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 1, 8, 7, 1, NULL, NULL, 'S', 'N', NULL, NULL, NULL),
  (711, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 3, 8, 7, 1, NULL, 1, 'N', 'N', '2024-05-11 09:00:00', NULL, NULL),
  (712, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 9, 8, 7, 1, NULL, 1, 'N', 'N', '2024-05-11 09:00:00',
   '2024-05-11 10:00:00', '2024-05-11 11:00:00'),
  (713, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 9, 8, 7, 1, NULL, 1, 'N', 'N', '2024-05-11 09:00:00',
   '2024-05-11 10:00:00', '2024-05-11 11:00:00'),
  (714, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 2, 8, 7, 1, NULL, 1, 'N', 'N', NULL, NULL, NULL),
  (715, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 4, 8, 7, 1, NULL, 1, 'N', 'N', '2024-05-11 09:00:00',
   '2024-05-11 10:00:00', NULL),
  (721, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 2, 8, 7, 6, NULL, 1, 'N', 'N', NULL, NULL, NULL),
  (722, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 2, 8, 7, 11, NULL, 1, 'N', 'N', NULL, NULL, NULL),
  (723, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 3, 8, 7, 1, NULL, 1, 'N', 'N', '2024-05-11 09:00:00', NULL, NULL),
  (724, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 2, 8, 7, 8, NULL, 1, 'N', 'N', NULL, NULL, NULL),
  (731, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 3, 30, 1, 1, 'x', 6, 8, 7, 1, NULL, 1, 'N', 'N', '2024-05-11 09:00:00', NULL, NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Descricao_Material_PV, Qtde_Total_Pedida_Item_PV,
  Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, ID_Status_Pedido_Item,
  Faturamento_por_Pecas, Qtde_Pecas_Item_PV, Qtde_Total_Atendida_Item_PV, ID_Produto_Fat_Transferencia) VALUES
  (702, 1, 100, 'BOBINA', 1.000, 'TON', 900, 900.00, 0, 18, 1, 'N', NULL, 0, 0),
  (704, 1, 100, 'BOBINA', 1.000, 'TON', 900, 900.00, 0, 18, 1, 'N', NULL, 0, NULL),
  (705, 1, 600, 'SUCATA', 1.000, 'TON', 900, 900.00, 0, 18, 1, 'N', NULL, 0, NULL),
  (706, 1, 100, 'BOBINA', 1.000, 'TON', 900, 900.00, 0, 18, 1, 'N', NULL, 0, NULL),
  (707, 1, 100, 'BOBINA', 1.000, 'TON', 900, 900.00, 0, 18, 1, 'N', NULL, 0, NULL),
  (711, 1, 100, 'BOBINA', 6.000, 'TON', 100, 600.00, 10, 18, 1, 'N', NULL, 0, NULL),
  (711, 2, 100, 'DISCO', 1.000, 'TON', 50, 1000.00, NULL, 18, 1, 'S', 20, 0, NULL),
  (712, 1, 100, 'BOBINA', 1.000, 'TON', 900, 900.00, 0, 18, 1, 'N', NULL, 0, NULL),
  (713, 1, 100, 'BOBINA', 1.000, 'TON', 900, 900.00, 0, 18, 3, 'N', NULL, 1.000, NULL);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega) VALUES
  (711, 1, '2024-06-01', 4.000, 0, 1), (711, 1, '2024-07-01', 3.000, 1.000, 1), (711, 1, '2024-08-01', 9.000, 0, 3),
  (711, 2, '2024-06-01', 1.000, 0, 1);
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Status_Expedicao,
  Qtde_Pecas_Liberada) VALUES (1, 1, 711, 2, '2024-06-01', 2, 5), (2, 1, 711, 2, '2024-06-01', 1, 7);
)");

const QString kNaoDisponivel = QStringLiteral("Esta janela ainda não está disponível.");

// This is declared ahead because the board tests use it before the helpers further down define it.
// Both places sit in the unnamed namespace of this file, so they name the same function.
QStringList destinatarios(const QStringList &comandos);

// Base of the single-user tests: one session on the shared fixture data, logged into company 1,
// together with the scripted message boxes and modal windows. A test changes the data with
// session.server.exec, opens an order with abrir(), registers the dialogs it expects, clicks, and
// then checks the recorded commands and the stored status.
class Aprovacao : public ::testing::Test {
protected:
    // The default user 3 is the issuer of every order in the fixture. Derived fixtures pass
    // another id to see the same data as an approver.
    explicit Aprovacao(int usuario = 3) : session(kAprovacaoFixture, 1, usuario)
    {
        session.server.grant({"VD_Pedido_Venda"});
        // The billing company's customer and conditions: the user may enter the group's companies.
        session.server.allowCompanies({1, 2, 3});
    }

    // Opens the order window on one order and hands its ownership to the test. When a test assigns
    // a second result to the same variable, the new window is built and shown before the old one
    // is destroyed, so both exist for a moment.
    std::unique_ptr<TfrmVD_Pedido_Venda> abrir(int pedido)
    {
        auto w = std::make_unique<TfrmVD_Pedido_Venda>(&session.main());
        // The order number has to be set before the window is shown, because showing it is what
        // makes it start on that order.
        w->ID_Pedido_Venda_Inicial = pedido;
        showWindow(w.get());
        return w;
    }

    // Picks the recorded commands whose text begins with the given element, in the order they were
    // sent. The closing bracket is part of the comparison, so a name that is only the beginning of
    // a longer one does not match. A command the server refused is recorded as well, so an empty
    // list means that nothing was sent, not merely that nothing was accepted.
    QStringList comandos(const char *nome)
    {
        QStringList r;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1Char('<') + QLatin1String(nome) + QLatin1Char('>')))
                r << c;
        return r;
    }

    // Reads the status from the server's table and not from the open window, so it proves what was
    // stored. The value comes back as text, which is why the tests compare it with "1" or "9".
    QString status(int pedido)
    {
        return session.server.value(QStringLiteral("SELECT ID_Status_Pedido_Venda FROM VD_Pedido WHERE ID_Pedido_Venda = %1").arg(pedido));
    }

    // The session is declared first, so it is built before the message and modal scripts and
    // destroyed after them. The windows of a test are locals of its body and are gone before any
    // of these members.
    ClientSession session;
    Messages messages;
    Modals modals;
};

// One refused finalisation: the order to open and the full text of the only message it may show.
// The text is kept as UTF-8 bytes and converted with fromUtf8 when the case runs.
struct CasoRecusa {
    int pedido;
    const char *mensagem;
};

// The parameter interface supplies only the case, so the fixture keeps its default user 3 and the
// refusals are seen as the issuer sees them.
class FinalizacaoRecusada : public Aprovacao, public ::testing::WithParamInterface<CasoRecusa> {};

} // namespace

// Each refusal has to come before the confirmation question: the information message is the only
// dialog registered, no status command may leave and the order stays in status 1.
TEST_P(FinalizacaoRecusada, MostraAMensagemENaoEnviaNada)
{
    auto w = abrir(GetParam().pedido);
    // The expectation is registered before the click, since the message appears while the click is
    // still being handled.
    messages.expect(Information, QString::fromUtf8(GetParam().mensagem));
    click(w.get(), "btnFinalizar");
    messages.verify();
    EXPECT_TRUE(comandos("alterar_status_pedido_venda").isEmpty());
    EXPECT_EQ(status(GetParam().pedido), "1");
}

// The cases follow the order of the checks, and each order passes those before its own. 702 has
// customer 1, known in company 2 by CNPJ, but its item has 0 as billing product. 703 also bills
// through company 2 but has no item row that could lack that product, so it gets as far as the
// item check. 704 has no billing company and its release flag is 'N', so the minimum applies. 705
// has that flag at 'S' and reaches the scrap check with a product of group 6 and a delivery party
// other than the customer.
INSTANTIATE_TEST_SUITE_P(
    Aprovacao, FinalizacaoRecusada,
    ::testing::Values(
        // The delivery party 4 is unknown in the invoicing company, and there are no items either.
        CasoRecusa{701, "Verifique se Cliente, Condição de Pagamento e Representante,  estão cadastrados na empresa: Filial!"},
        CasoRecusa{702, "Verifique se todos itens do pedido estão com\r Produto de Faturamento Por preenchidos"},
        CasoRecusa{703, "Este Pedido não tem Itens.\rNão pode ser Finalizado."},
        // 50 % of 900,00 is below the minimum of 500,00.
        CasoRecusa{704, "Não é permitida a Finalização de um Pedido de Venda que criará duplicatas abaixo do valor mínimo estipulado!"},
        CasoRecusa{705, "Pedido de Venda Triangular não pode conter Sucata!"}));

// The status sent depends on the order type. 702 is of type 1, which is available, and goes to 2
// to wait for management. 706 is of type 4, whose Tipo_Pedido_Venda_Disponivel is 'N', and goes
// straight to 4 to wait for the board. Its instalments of 450,00 are below the minimum, but its
// release flag 'S' lets them pass.
TEST_F(Aprovacao, Finalizar_EnviaOStatus2_OuO4ParaUmTipoNaoDisponivel)
{
    for (const auto &[pedido, esperado] : {std::pair{702, "2"}, std::pair{706, "4"}}) {
        // Without a billing product on its item, 702 would stop at the refusal tested above and
        // never reach the confirmation.
        if (pedido == 702)
            session.server.exec(QStringLiteral("UPDATE VD_Pedido_Item SET ID_Produto_Fat_Transferencia = 100 WHERE ID_Pedido_Venda = 702;"));
        // The loop shares one session, so the commands of the first order are dropped here.
        // Otherwise the comparison below, which allows exactly one command, would fail for the
        // second.
        session.server.clearRecords();
        auto w = abrir(pedido);
        messages.expect(Confirmation, "Este Pedido será Finalizado.\rConfirma a Operação?", Answer::Yes);
        click(w.get(), "btnFinalizar");
        messages.verify();
        // Comparing the whole list checks the exact text and also that the command was sent only
        // once.
        EXPECT_EQ(comandos("alterar_status_pedido_venda"),
                  QStringList(QStringLiteral("<alterar_status_pedido_venda><id_pedido_venda>%1</id_pedido_venda><id_status_pedido_venda>%2"
                                             "</id_status_pedido_venda></alterar_status_pedido_venda>")
                                  .arg(pedido)
                                  .arg(QLatin1String(esperado))));
        EXPECT_EQ(status(pedido), QLatin1String(esperado));
        // The same window must hide the button once the order is finalised, without being
        // reopened.
        EXPECT_FALSE(w->btnFinalizar->isVisibleTo(w.get()));
    }
}

// 707 is the one order to finalise whose buyer commission is NULL, so the finalisation has to save
// the order before it changes the status. It reaches that point because its instalments are
// released and its item is not scrap. When the save is refused, the status command must not
// follow.
TEST_F(Aprovacao, Finalizar_SemComissao_UmaGravacaoRecusadaNaoFinaliza)
{
    // 707 is triangular with a delivery party without state registration: its save is refused.
    auto w = abrir(707);
    // The two messages are chained in the order they appear: the user has already confirmed when
    // the save fails, so a Yes alone does not mean that the order was finalised.
    messages.expect(Confirmation, "Este Pedido será Finalizado.\rConfirma a Operação?", Answer::Yes)
        .expect(Information, "Em operações triangulares o terceiro de entrega deve possuir Inscrição Estadual!");
    click(w.get(), "btnFinalizar");
    messages.verify();
    EXPECT_TRUE(comandos("alterar_status_pedido_venda").isEmpty());
    EXPECT_EQ(status(707), "1");
}

namespace {

// One combination of user and order, with the object names of the approval buttons that must show.
// The names have to follow the order in which the test walks through the buttons, because the
// lists are compared position by position.
struct CasoBotoes {
    int usuario, pedido;
    QStringList visiveis;
};

// This does not derive from Aprovacao, whose user is fixed when the fixture is constructed. Here
// the user comes from the case, so the test builds its own session.
class Botoes : public ::testing::TestWithParam<CasoBotoes> {};

} // namespace

TEST_P(Botoes, VisiveisPeloStatusEPeloUsuario)
{
    const CasoBotoes &c = GetParam();
    ClientSession session(kAprovacaoFixture, 1, c.usuario);
    session.server.grant({"VD_Pedido_Venda"});
    TfrmVD_Pedido_Venda w(&session.main());
    w.ID_Pedido_Venda_Inicial = c.pedido;
    showWindow(&w);
    QStringList visiveis;
    // All nine buttons are checked, so one that shows when it should not fails the case just like
    // a missing one. isVisibleTo asks whether the button would show along with the window, not
    // whether it is on screen at this moment.
    for (QPushButton *b : {w.btnAprovGerencia, w.btnReprovar_Gerencia, w.btnRenegociar_Gerencia, w.btnAprovCredito, w.btnReprovar_Credito,
                           w.btnRenegociar_Credito, w.btnAprovDiretoria, w.btnReprovar_Diretoria, w.btnRenegociar_Diretoria})
        if (b->isVisibleTo(&w))
            visiveis << b->objectName();
    EXPECT_EQ(visiveis, c.visiveis);
}

// Users 8 and 7 are the management and board approvers named on the orders; user 9 acts for credit
// through behaviour 163. A level that has already approved loses its approve button but may still
// reprove or renegotiate, as management on 711 and credit on 715. Credit sees nothing on 714,
// which still waits for management, while the board may already act on 711 before credit has
// decided. An approved order stays open to the board until something is served: 712 has 0 served,
// 713 has 1,000. The reproved 731 offers the board nothing.
INSTANTIATE_TEST_SUITE_P(
    Aprovacao, Botoes,
    ::testing::Values(
        CasoBotoes{8, 711, {"btnReprovar_Gerencia", "btnRenegociar_Gerencia"}}, // 3, after his own approval
        CasoBotoes{9, 711, {"btnAprovCredito", "btnReprovar_Credito", "btnRenegociar_Credito"}},
        CasoBotoes{7, 711, {"btnAprovDiretoria", "btnReprovar_Diretoria", "btnRenegociar_Diretoria"}},
        CasoBotoes{7, 712, {"btnReprovar_Diretoria", "btnRenegociar_Diretoria"}}, // approved, nothing served
        CasoBotoes{7, 713, {}},                                                   // something served
        CasoBotoes{8, 714, {"btnAprovGerencia", "btnReprovar_Gerencia", "btnRenegociar_Gerencia"}},
        CasoBotoes{9, 714, {}},
        CasoBotoes{9, 715, {"btnReprovar_Credito", "btnRenegociar_Credito"}},
        CasoBotoes{7, 704, {"btnReprovar_Diretoria"}}, // not finalised: the board may reprove
        CasoBotoes{7, 731, {}}));

// The caption beside each date tells what the date means. 715 has management and credit dates but
// none from the board, whose caption stays plain "Data". 731 has the same kind of management date,
// but its status 6 turns the caption into a reproval.
TEST_F(Aprovacao, DatasAprovadasEReprovadas)
{
    auto w = abrir(715);
    EXPECT_EQ(w->lblDataAprovGerencia->text(), "Data Aprov.");
    EXPECT_EQ(w->lblDataAprovCredito->text(), "Data Aprov.");
    EXPECT_EQ(w->lblDataAprovDiretoria->text(), "Data");
    EXPECT_TRUE(w->edtDataAprovGerencia->font().bold());
    w = abrir(731);
    EXPECT_EQ(w->lblDataAprovGerencia->text(), "Data Reprov.");
}

namespace {

// The same fixture seen by another user.
template <int Usuario>
class Como : public Aprovacao {
protected:
    // TEST_F builds its fixture without arguments, so the user id has to be part of the type. Each
    // alias below becomes a test suite of its own with one user.
    Como() : Aprovacao(Usuario) {}
};

using Diretoria = Como<7>;
using Gerencia = Como<8>;
using Liberacao = Como<3>;

} // namespace

// 721 is of type 6 and has neither a management nor a credit date, so the second question names
// both levels being skipped. Two answers of Yes take it from status 2 directly to 9.
TEST_F(Diretoria, Tipo6SemAprovacoes_PerguntaPelaGerenciaEPeloCredito)
{
    auto w = abrir(721);
    messages.expect(Confirmation, "O Pedido será Aprovado pela Diretoria.\rConfirma a Operação?", Answer::Yes)
        .expect(Confirmation, "Com esta aprovação você está eliminando a aprovação da Gerência e do Crédito.\rDeseja aprovar o pedido mesmo assim?",
                Answer::Yes);
    click(w.get(), "btnAprovDiretoria");
    messages.verify();
    EXPECT_EQ(status(721), "9");
}

// An approval that skips levels tells the people who were skipped: first the management approver
// named on the order, then the credit user found by behaviour 163, and last the issuer.
TEST_F(Diretoria, SemCondicao_OsAprovadoresSaltadosEOEmissorSaoAvisadosDepoisDoComando)
{
    // The condition is cleared before the window opens, so the window loads the order without one
    // and the notice can mention it.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET ID_Condicao_Pagamento = NULL WHERE ID_Pedido_Venda = 721;"));
    auto w = abrir(721);
    messages.expect(Confirmation, "O Pedido será Aprovado pela Diretoria.\rConfirma a Operação?", Answer::Yes)
        .expect(Confirmation, "Com esta aprovação você está eliminando a aprovação da Gerência e do Crédito.\rDeseja aprovar o pedido mesmo assim?",
                Answer::Yes);
    click(w.get(), "btnAprovDiretoria");
    messages.verify();
    const QStringList avisos = comandos("email_sender");
    EXPECT_EQ(destinatarios(avisos), QStringList({"gabriela", "carla", "bruno"}));
    // This has to be an ASSERT: the lines below index the list up to 2, and with fewer notices
    // they would read past its end.
    ASSERT_EQ(avisos.size(), 3);
    // The order number is padded to six digits, so 721 appears as 000721. The skipped approvers
    // are told about the missing signature in the subject, while the issuer's notice carries only
    // the number.
    EXPECT_TRUE(avisos[0].contains(QStringLiteral("<subject>Aprovação do PV: 000721 sem a sua assinatura</subject>")));
    EXPECT_TRUE(avisos[0].contains(QStringLiteral(" sem condição de pagamento")));
    EXPECT_TRUE(avisos[0].contains(QStringLiteral("sem que sua assinatura fosse efetivada.</body_text>")));
    EXPECT_TRUE(avisos[2].contains(QStringLiteral("<subject>PV: 000721</subject>")));
}

// 722 has no approval dates either, yet for type 11 the question mentions only management, since
// credit is not a level that this type skips. A No to this second question must stop everything
// although the first was answered Yes.
TEST_F(Diretoria, Tipo11_PerguntaSoPelaGerencia_NaoDesisteSemEnviar)
{
    auto w = abrir(722);
    messages.expect(Confirmation, "O Pedido será Aprovado pela Diretoria.\rConfirma a Operação?", Answer::Yes)
        .expect(Confirmation, "Com esta aprovação você está eliminando a aprovação da Gerência.\rDeseja aprovar o pedido mesmo assim?",
                Answer::No);
    click(w.get(), "btnAprovDiretoria");
    messages.verify();
    EXPECT_TRUE(comandos("aprov_repr_canc_pedido_venda").isEmpty());
    EXPECT_EQ(status(722), "2");
}

// For type 1 the board cannot pass over credit. 723 has its management date but no credit date, so
// the click is answered with a message before any confirmation is asked.
TEST_F(Diretoria, Tipo1SemCredito_AguardaOCredito)
{
    auto w = abrir(723);
    messages.expect(Information, "Pedido de Venda Aguarda Aprovação do Crédito!!!");
    click(w.get(), "btnAprovDiretoria");
    messages.verify();
    EXPECT_TRUE(comandos("aprov_repr_canc_pedido_venda").isEmpty());
}

// 715 has both earlier approvals, so the board is not asked about skipped levels and only the
// plain confirmation appears. The cost window comes up as part of this approval.
TEST_F(Diretoria, AprovacaoComCredito_MostraOCustoEAprova)
{
    // The substitute takes the place of the cost window under its registered name, so it has to
    // exist before the click that opens it.
    JanelaSubstituta custo(QStringLiteral("TfrmCU_VD_Pedido"));
    auto w = abrir(715);
    // The caller hands its values over as properties of the window: the order number and the party
    // responsible for the freight, which is 1 on this order.
    modals.expect("TfrmCU_VD_Pedido", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Pedido_Venda").toInt(), 715);
        EXPECT_EQ(j.property("ID_Responsavel_Frete").toInt(), 1);
    });
    messages.expect(Confirmation, "O Pedido será Aprovado pela Diretoria.\rConfirma a Operação?", Answer::Yes);
    click(w.get(), "btnAprovDiretoria");
    messages.verify();
    EXPECT_EQ(status(715), "9");
}


// Management's approval of a type 8 order moves it from 2 to 4, past the credit status 3. The
// command names the level, the decision, the deciding user and the moment.
TEST_F(Gerencia, Tipo8_VaiAo4SemOCusto_ComOComandoExato)
{
    // The command carries the time down to the second, so the clock is stopped for the exact
    // comparison.
    vx::setFixedNow(QDateTime(QDate(2024, 5, 20), QTime(14, 30, 5)));
    auto w = abrir(724);
    messages.expect(Confirmation, "O Pedido será Aprovado pela Gerência.\rConfirma a Operação?", Answer::Yes);
    click(w.get(), "btnAprovGerencia");
    messages.verify();
    // The fixed clock is global, so it is released here; otherwise the tests that follow would run
    // at the same frozen moment.
    vx::resetNow();
    EXPECT_EQ(comandos("aprov_repr_canc_pedido_venda"),
              QStringList("<aprov_repr_canc_pedido_venda><id_pedido_venda>724</id_pedido_venda><id_status_pedido_venda>4"
                          "</id_status_pedido_venda><nivel_hierarquico>G</nivel_hierarquico><aprov_repr_canc>A</aprov_repr_canc>"
                          "<id_entidade>8</id_entidade><data_operacao>20/05/2024 14:30:05</data_operacao></aprov_repr_canc_pedido_venda>"));
    EXPECT_EQ(status(724), "4");
}

// Covers the case where the window's data is older than the server's. The window still offers the
// approval, and it is the server that has to refuse it and leave the order in status 2.
TEST_F(Gerencia, Tipo1_MostraOCusto_RecusaDoServidorMostradaEStatusMantido)
{
    // The server no longer has him as the approver.
    auto w = abrir(714);
    // The approver is changed only after the window has loaded the order. Done earlier, the window
    // itself would have seen that user 8 is not the approver.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET ID_Resp_Aprovacao_Gerencia = 9 WHERE ID_Pedido_Venda = 714;"));
    // The cost estimate is shown first; the decision goes on when it closes.
    modals.expect("TfrmCU_VD_Pedido", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Pedido_Venda").toInt(), 714);
        reject(j);
    });
    // The refusal follows a confirmation answered Yes, which shows that the command was really
    // sent and that the message is the server's own text.
    messages.expect(Confirmation, "O Pedido será Aprovado pela Gerência.\rConfirma a Operação?", Answer::Yes)
        .expect(Information, "Usuário sem permissão para esta decisão neste nível de aprovação do Pedido de Venda!");
    {
        // The inner block limits the substitute to this one click, so that it is gone before the
        // real window is registered again.
        JanelaSubstituta estimativa(QStringLiteral("TfrmCU_VD_Pedido"));
        click(w.get(), "btnAprovGerencia");
    }
    // Puts the real cost window back under its name for whatever opens it later in the same run.
    vx::registerWindow<TfrmCU_VD_Pedido>(QStringLiteral("TfrmCU_VD_Pedido"));
    modals.verify();
    messages.verify();
    EXPECT_EQ(status(714), "2");
}

// The question comes before the e-mail window. With a No no modal window is registered as
// expected, and no decision may leave.
TEST_F(Gerencia, Reprovar_SemONoticeNadaEEnviado)
{
    auto w = abrir(714);
    messages.expect(Confirmation, "O Pedido será reprovado e será enviado um E-mail notificando o emissor.\rConfirma a Operação?", Answer::No);
    click(w.get(), "btnReprovar_Gerencia");
    messages.verify();
    EXPECT_TRUE(comandos("aprov_repr_canc_pedido_venda").isEmpty());
}


// User 3 lacks permission 106 here, so the release is refused in the window and the server is
// never asked.
TEST_F(Liberacao, SemO106_Recusada)
{
    auto w = abrir(704);
    messages.expect(Information, "Você não tem permissão para Liberação do Valor Minimo do PV");
    click(w.get(), "btn_Grupo_Valor_Min_Dupl_LiberadoItems0");
    messages.verify();
    EXPECT_TRUE(comandos("permitir_ou_bloquear_valor_min_dupl_liberado").isEmpty());
}

// The second button releases the minimum for the invoice, separately from the first, which
// releases it for the order. Status 6 refuses it even with permission 106, and status 9 allows it.
TEST_F(Liberacao, NotaFiscal_RecusadaNo6_PermitidaNo9ComAImagem35)
{
    session.server.grant({}, {106});
    auto w = abrir(731);
    messages.expect(Information, "Pedido de Venda em Status que impede alteração da Liberação do Valor Minimo da Duplicata");
    click(w.get(), "btn_Grupo_Valor_Min_Dupl_LiberadoItems1");
    messages.verify();
    EXPECT_TRUE(comandos("permitir_ou_bloquear_valor_min_dupl_liberado").isEmpty());

    w = abrir(712);
    // The image shows the state of the flag: 36 while it is 'N' and 35 once it is released.
    EXPECT_EQ(w->btn_Grupo_Valor_Min_Dupl_LiberadoItems1->property("ImageIndex").toInt(), 36);
    click(w.get(), "btn_Grupo_Valor_Min_Dupl_LiberadoItems1");
    // Only the invoice flag travels in the command. The order's own flag is not mentioned, and its
    // button still shows image 36 below.
    EXPECT_EQ(comandos("permitir_ou_bloquear_valor_min_dupl_liberado"),
              QStringList("<permitir_ou_bloquear_valor_min_dupl_liberado><id_pedido_venda>712</id_pedido_venda>"
                          "<valor_min_dupl_liberado_fat>S</valor_min_dupl_liberado_fat></permitir_ou_bloquear_valor_min_dupl_liberado>"));
    EXPECT_EQ(w->btn_Grupo_Valor_Min_Dupl_LiberadoItems1->property("ImageIndex").toInt(), 35);
    EXPECT_EQ(w->btn_Grupo_Valor_Min_Dupl_LiberadoItems0->property("ImageIndex").toInt(), 36);
}

// Checks the amount still to be invoiced and the latest useful credit note, both loaded for the
// order number given to the dialog before it is shown.
TEST_F(Aprovacao, DialogoDoCredito_ValorAFaturar)
{
    // The records are found by the CNPJ root, the first eight digits of ACME's 11222333000181. The
    // newest one, of April, holds only a blank, so the note of March must be shown instead, and
    // not the older one of January.
    session.server.exec(QStringLiteral("INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, Data_Inclusao, "
                                       "Obs_Restrita_Analise_Credito) VALUES (1, '11222333', '2024-01-01 00:00:00', 'Antiga'), "
                                       "(2, '11222333', '2024-03-01 00:00:00', 'Pagamentos em dia'), (3, '11222333', '2024-04-01 00:00:00', ' ');"));
    session.server.grant({}, {166});
    // By weight: (4 + 2) pending × 100,00 × 1,10; by pieces: (20 − 5 released) × 50,00.
    TfrmVD_Pedido_Venda_Aprovacao_Credito d(&session.main());
    d.ID_Pedido_Venda = 711;
    showWindow(&d);
    EXPECT_EQ(d.windowTitle(), "Informações para Aprovação do Crédito no Pedido de Venda");
    // Item 1: the deliveries leave 4 − 0 and 3 − 1 open, and the one of 9 is left out because its
    // status is 3, so 6 × 100,00 plus 10 % IPI gives 660,00. Item 2: of its shipments only the 5
    // pieces in status 2 are deducted, not the 7 in status 1, and its NULL IPI counts as zero, so
    // 15 × 50,00 gives 750,00. Together they make 1.410,00.
    EXPECT_EQ(d.lblValor_a_ser_Faturado->text(), "Valor à ser Faturado: R$ 1.410,00");
    EXPECT_EQ(d.mmoObservacao_Ultima_Analise_Credito->toPlainText(), "Pagamentos em dia");

    TfrmVD_Pedido_Venda_Aprovacao_Credito vazio(&session.main());
    vazio.ID_Pedido_Venda = 703;
    showWindow(&vazio);
    // An order without items must show a formatted zero rather than an empty amount.
    EXPECT_EQ(vazio.lblValor_a_ser_Faturado->text(), "Valor à ser Faturado: R$ 0,00");
}

// The release flags may change only through their own command. Editing one in the dataset and
// saving it like an ordinary field must be refused and must leave the stored 'N' as it was.
TEST_F(Liberacao, AsLiberacoesNaoSeGravamPeloCadastro)
{
    auto w = abrir(704);
    w->cdsVD_Pedido.edit();
    w->cdsVD_Pedido.fieldByName(QStringLiteral("Valor_Min_Dupl_Liberado_PV"))->setAsString(QStringLiteral("S"));
    w->cdsVD_Pedido.post();
    // The message is registered only after post(), because post() changes just the local copy. The
    // refusal comes when applyUpdates sends the change.
    messages.expect(Information, "O campo Valor_Min_Dupl_Liberado_PV do Pedido de Venda é gravado somente pelo servidor.");
    w->cdsVD_Pedido.applyUpdates(0);
    messages.verify();
    EXPECT_EQ(session.server.value(QStringLiteral("SELECT Valor_Min_Dupl_Liberado_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 704")), "N");
}

// ---- Approval e-mails and returns ----

namespace {

// The logins each "email_sender" went to, in order.
QStringList destinatarios(const QStringList &comandos)
{
    // The element name is spelled as the commands carry it. The expression is static, so it is
    // compiled once and reused by later calls.
    static const QRegularExpression para(QStringLiteral("<toadress_list>([^<]*)</toadress_list>"));
    QStringList r;
    // A command without a recipient element is skipped, so the result can be shorter than the list
    // passed in.
    for (const QString &c : comandos)
        if (const QRegularExpressionMatch m = para.match(c); m.hasMatch())
            r << m.captured(1);
    return r;
}

// Plays the user in the e-mail window: ticks the blind copy if asked and sends. It is meant for
// the handler of an expected modal, where the window is open and waiting.
void escreverEEnviar(QWidget &j, bool copiaOculta = false)
{
    if (copiaOculta)
        find<QCheckBox>(&j, "chek_ComCopiaOculta")->setChecked(true);
    click(&j, "btnEnviar");
}

} // namespace

// The notice is written first but leaves last. The user fills in the e-mail, then the decision
// goes to the server, and only after that is the e-mail sent.
TEST_F(Gerencia, Reprovacao_ONoticeEscritoAntes_EntregueDepoisDoComando)
{
    auto w = abrir(714);
    messages.expect(Confirmation, "O Pedido será reprovado e será enviado um E-mail notificando o emissor.\rConfirma a Operação?", Answer::Yes);
    modals.expect("frmPG_Envio_EMail", [](QWidget &j) {
        EXPECT_EQ(find<QLineEdit>(&j, "editAssunto_EMail")->text(), "Reprovação do Pedido 000714 de ACME");
        const QString corpo = find<QTextEdit>(&j, "richObservacao_Finalizado")->toPlainText();
        EXPECT_TRUE(corpo.startsWith(QStringLiteral("Pedido de Venda Reprovado por Usuário de Teste conforme itens descritos abaixo: ")));
        EXPECT_FALSE(corpo.contains(QStringLiteral("->"))); // 714 has no items: an empty item section
        EXPECT_TRUE(corpo.trimmed().endsWith(QStringLiteral("Observações:")));
        // The recipient appears by name and cannot be edited, so the issuer can't be removed from
        // the notice. The command checked at the end carries his login instead.
        EXPECT_EQ(find<QTextEdit>(&j, "richEMail_Para")->toPlainText(), "Bruno Lima");
        EXPECT_FALSE(find<QTextEdit>(&j, "richEMail_Para")->isEnabled());
        escreverEEnviar(j);
    });
    click(w.get(), "btnReprovar_Gerencia");
    messages.verify();
    modals.verify();
    EXPECT_EQ(status(714), "6");
    const QStringList todos = session.server.commandTexts();
    // Positions in the full list of commands show which went first. Both start at -1 for not
    // found, and the decision is checked for that separately: if it were missing, a notice at
    // position 0 would still count as later.
    qsizetype decisao = -1, aviso = -1;
    for (qsizetype i = 0; i < todos.size(); ++i) {
        if (todos[i].startsWith(QLatin1String("<aprov_repr_canc_pedido_venda>")))
            decisao = i;
        if (todos[i].startsWith(QLatin1String("<email_sender>")))
            aviso = i;
    }
    EXPECT_GE(decisao, 0);
    EXPECT_GT(aviso, decisao); // delivered after the server accepted
    EXPECT_EQ(destinatarios(comandos("email_sender")), QStringList({"bruno"}));
}

// Cancelling the e-mail raises a question whose answers are easy to confuse: Yes gives up the
// whole reproval, No goes back to the e-mail.
TEST_F(Gerencia, Reprovacao_CanceladaESim_NadaEnviado_CanceladaNaoEEnviada_UmAviso)
{
    const QString abortar = QStringLiteral("Para reprovar o pedido, uma notificação precisa ser enviada ao Emissor.\rTem certeza de que NÃO "
                                           "quer enviar o E-mail? Isso abortará toda a operação.");
    auto w = abrir(714);
    messages.expect(Confirmation, "O Pedido será reprovado e será enviado um E-mail notificando o emissor.\rConfirma a Operação?", Answer::Yes)
        .expect(Confirmation, abortar, Answer::Yes);
    modals.expect("frmPG_Envio_EMail", [](QWidget &j) { click(&j, "btnCancelar"); });
    click(w.get(), "btnReprovar_Gerencia");
    messages.verify();
    EXPECT_TRUE(comandos("aprov_repr_canc_pedido_venda").isEmpty());
    EXPECT_TRUE(comandos("email_sender").isEmpty());

    // The second round uses the same window, which shows that an aborted reproval leaves the order
    // open to another decision.
    messages.expect(Confirmation, "O Pedido será reprovado e será enviado um E-mail notificando o emissor.\rConfirma a Operação?", Answer::Yes)
        .expect(Confirmation, abortar, Answer::No);
    // Two openings are registered, used in this order: the first is cancelled, and the No brings
    // the e-mail window up again for the second, which is sent.
    modals.expect("frmPG_Envio_EMail", [](QWidget &j) { click(&j, "btnCancelar"); });
    modals.expect("frmPG_Envio_EMail", [](QWidget &j) { escreverEEnviar(j); });
    click(w.get(), "btnReprovar_Gerencia");
    messages.verify();
    // The records are not cleared between the rounds, so this one notice is the total for both and
    // the cancelled windows contributed none.
    EXPECT_EQ(comandos("email_sender").size(), 1);
    EXPECT_EQ(status(714), "6");
}

// The item list is laid out in columns: a description longer than 60 characters is cut, here in
// the middle of "MM", and a shorter one is padded with blanks. Item 2 is invoiced by pieces, so it
// is listed with its 20 pieces and PCS, not with its weight of 1,000 TON.
TEST_F(Aprovacao, ListaDeItens_CortadaEm60)
{
    session.server.exec(QStringLiteral("UPDATE VD_Pedido_Item SET Descricao_Material_PV = "
                                       "'BOBINA LAMINADA A FRIO DE ACO CARBONO SAE 1008 1,50 X 1200 MM BORDA NATURAL' "
                                       "WHERE ID_Pedido_Venda = 711 AND ID_Pedido_Venda_Item = 1;"));
    auto w = abrir(711);
    EXPECT_EQ(w->Montar_Lista_Itens_EMail(),
              QStringLiteral("-> BOBINA LAMINADA A FRIO DE ACO CARBONO SAE 1008 1,50 X 1200 M  6,000 TON\r"
                             "-> DISCO                                                         20,000 PCS\r"));
    // An order without items gives an empty text, without even a line break.
    EXPECT_EQ(abrir(703)->Montar_Lista_Itens_EMail(), "");
}

TEST_F(Gerencia, DevolverAoEmitente_StatusQueNaoPermite)
{
    auto w = abrir(731);
    messages.expect(Information, "Status não permite a renegociação deste Pedido de Venda!");
    // The handler is called directly and not through the button, so its own status check is tested
    // whether or not the button is showing.
    w->btnRenegociar_GerenciaClick();
    messages.verify();
    EXPECT_TRUE(comandos("aprov_repr_canc_pedido_venda").isEmpty());
}

// Returning an order uses the same command as the approvals but with decision D: it names no
// target status and no level, and its date has no time. The server itself puts the order back into
// status 1.
TEST_F(Gerencia, DevolverAoEmitente_ComandoExato_CopiaOcultaPrimeiro)
{
    vx::setFixedNow(QDateTime(QDate(2024, 5, 20), QTime(14, 30, 5)));
    auto w = abrir(714);
    messages.expect(Confirmation, "O Pedido voltará para o Status de Não Finalizado para efeitos de Renegociação.\rConfirma a Operação?",
                    Answer::Yes);
    modals.expect("frmPG_Envio_EMail", [](QWidget &j) {
        EXPECT_EQ(find<QLineEdit>(&j, "editAssunto_EMail")->text(), "Renegociação do Pedido 000714");
        // What the user writes in the e-mail is also the reason for the return: the same text goes
        // into the command and ends up in Motivo_Devolucao_PV.
        find<QTextEdit>(&j, "richObservacao_Finalizado")->setPlainText(QStringLiteral("Rever o preço"));
        escreverEEnviar(j, true);
    });
    click(w.get(), "btnRenegociar_Gerencia");
    messages.verify();
    vx::resetNow();
    EXPECT_EQ(comandos("aprov_repr_canc_pedido_venda"),
              QStringList("<aprov_repr_canc_pedido_venda><id_pedido_venda>714</id_pedido_venda><aprov_repr_canc>D</aprov_repr_canc>"
                          "<id_entidade>8</id_entidade><data_operacao>20/05/2024</data_operacao>"
                          "<motivo_da_devolucao>Rever o preço</motivo_da_devolucao></aprov_repr_canc_pedido_venda>"));
    EXPECT_EQ(status(714), "1");
    EXPECT_EQ(session.server.value(QStringLiteral("SELECT Motivo_Devolucao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 714")), "Rever o preço");
    // The blind copy goes to user 8, who made the decision, as a separate e-mail sent before the
    // issuer's.
    EXPECT_EQ(destinatarios(comandos("email_sender")), QStringList({"gabriela", "bruno"}));
}

// Takes the return through its three barriers in turn: permission 98, the link to a separation
// order, and the server's own check of the status. The first two answer before any confirmation or
// e-mail window.
TEST_F(Liberacao, Devolver_Sem98_ComSeparacao_RecusaDoServidorSemEMail)
{
    auto w = abrir(712);
    messages.expect(Information, "Você não tem habilitação para acessar este recurso no sistema!");
    w->btnDevolucaoClick();
    messages.verify();

    session.server.grant({}, {98});
    // One separation item that refers to 713 is enough to block its return. 712 has none and
    // serves for the last part.
    session.server.exec(QStringLiteral("INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Pedido_Venda) "
                                       "VALUES (1, 1, 713);"));
    w = abrir(713);
    messages.expect(Information, "Um Pedido de Venda já vinculado a alguma Ordem de Separação ou Produção não pode ser devolvido!");
    w->btnDevolucaoClick();
    messages.verify();

    // The server has the order reproved by now: it refuses, and no e-mail leaves.
    w = abrir(712);
    // The change is made after the window has loaded status 9, so the window lets the return
    // through and only the server can notice it.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 6 WHERE ID_Pedido_Venda = 712;"));
    messages.expect(Confirmation, "O Pedido voltará para o Status de Não Finalizado, sendo devolvido ao responsável pela emissão. "
                                  "Confirma a Operação?", Answer::Yes)
        .expect(Information, "Status não permite a renegociação deste Pedido de Venda!");
    modals.expect("frmPG_Envio_EMail", [](QWidget &j) {
        EXPECT_EQ(find<QLineEdit>(&j, "editAssunto_EMail")->text(), "Devolução do Pedido de Venda: 000712");
        EXPECT_EQ(find<QTextEdit>(&j, "richEMail_Para")->toPlainText(), "Bruno Lima; Gabriela Gerente");
        escreverEEnviar(j);
    });
    w->btnDevolucaoClick();
    messages.verify();
    // The command was sent once and refused. The e-mail had already been written and confirmed in
    // its window, but it is dropped because it waits for the server's acceptance.
    EXPECT_EQ(comandos("aprov_repr_canc_pedido_venda").size(), 1);
    EXPECT_TRUE(comandos("email_sender").isEmpty());
}

// Customer 9 is in state 31 and the company in state 35, so the difference between the two rates
// is due. For 703 that is 13 − 12 = 1 % of 12,50, or 0,125 for each delivery, and for 712 it is 1
// % of 100,00. The delivery years decide how much of it is shared: 2017 gets a part, 2019 the
// whole.
TEST_F(Aprovacao, ProvisaoDeImpostos_HTMLBemFormado_PartilhaPorAno_TotaisArredondados)
{
    // A customer of Minas Gerais whose internal rate (13 %) is 1 point above the items'.
    session.server.exec(QStringLiteral(
        "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, ID_Pais, Codigo_Estado) VALUES (9, 1, 'A & B', 55, 31);"
        "INSERT INTO PG_ICMS_Est_Orig_Est_Dest (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino, Aliquota_ICMS)"
        " VALUES (55, 31, 55, 31, 13);"
        "UPDATE VD_Pedido SET ID_Terceiro = 9, ID_Destino_Venda = 2 WHERE ID_Pedido_Venda IN (703, 712);"
        "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Valor_Total_PV, Aliquota_ICMS_Item_PV, ID_Status_Pedido_Item)"
        " VALUES (703, 1, 12.50, 12, 1);"
        "UPDATE VD_Pedido_Item SET Valor_Total_PV = 100, Aliquota_ICMS_Item_PV = 12, ICMS_Interest_Perc_FCP = 2 WHERE ID_Pedido_Venda = 712;"
        "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Data_Para_Entrega) VALUES"
        " (703, 1, '2019-03-10', '2019-03-10'), (703, 1, '2020-03-10', '2020-03-10'), (712, 1, '2017-06-01', '2017-06-01');"));
    auto w = abrir(703);
    const QString corpo = w->Montar_EMail_Provisao_Impostos();
    QDomDocument xml;
    // The body is HTML for mail programs, with unquoted attributes, an open <br> and &nbsp;, none
    // of which an XML parser accepts. Those are rewritten first, so that the parser judges only
    // the nesting of the tags and the escaping of the text.
    EXPECT_TRUE(xml.setContent(QString(corpo).replace(QStringLiteral("&nbsp;"), QStringLiteral("&#160;")).replace(
        QStringLiteral("<table border>"), QStringLiteral("<table border=\"1\">")).replace(QStringLiteral("align=center"),
        QStringLiteral("align=\"center\"")).replace(QStringLiteral("align=right"), QStringLiteral("align=\"right\"")).replace(
        QStringLiteral("<br>"), QStringLiteral("<br/>"))));
    // The customer's name contains an ampersand on purpose: it has to be escaped, or the document
    // would not parse.
    EXPECT_TRUE(corpo.contains(QStringLiteral("<b>Cliente: A &amp; B</b>")));
    EXPECT_TRUE(corpo.startsWith(QStringLiteral("<html><head></head><body><b>Aprovado Pedido de Venda 703</b>")));
    // Each row shows 0,125 as 0,13; the totals add 0,12 twice.
    EXPECT_TRUE(corpo.contains(QStringLiteral("<td align=center>10/03/2019</td><td align=right>R$ 0,13</td><td align=right>R$ 0,00</td>")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("<td><b>Total Geral</b></td><td align=right>R$ 0,24</td><td align=right>R$ 0,00</td>"
                                              "<td align=right>R$ 0,24 </td>")));
    // 2017: 60 % of the 1,00 difference, and the FCP whole.
    w = abrir(712);
    // The FCP is 2 % of 100,00, or 2,00, and is not divided by year, so the row's total is 0,60 +
    // 2,00 = 2,60.
    EXPECT_TRUE(w->Montar_EMail_Provisao_Impostos().contains(
        QStringLiteral("<td align=center>01/06/2017</td><td align=right>R$ 0,60</td><td align=right>R$ 2,00</td><td align=right>R$ 2,60</td>")));
}
