// The sales order window's header editing: who may change an order in which status, the
// checks of the confirmation (nothing reaches the server when one refuses), the type's
// effects, the customer picker with the technical-sheet question, the destination rule, the
// commands around a save and the change record of an approved order with its levels.

#include "client/sales/UfrmVD_Pedido_Venda.h"
#include "client/shell/UfrmMain.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "client/shell/UfrmProcura_Generica.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// User 1 issued 701 (status 1), 702 (approved), 703 (reproved), 705 (awaiting credit) and 706
// (awaiting management); user 5 issued 704. Customer 1 (São Paulo, SUFRAMA, technical sheet),
// 2 a delivery party "ISENTO", 3 in Minas Gerais without SUFRAMA nor sheet.
const QString kEdicaoPedidoFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (5, 'Outro Vendedor', 'outro'), (8, 'Gerente', 'ger');
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, Nome_Fantasia_Empresa) VALUES (1, 55, 35, 'Matriz');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (55, 35, 'SP'), (55, 31, 'MG');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, ID_Pais, Codigo_Estado, Inscricao_Estadual, Nr_Inscricao_SUFRAMA,
  Cliente_de_Programacao, Bloqueado_Venda, Bloqueado_Producao) VALUES
  (1, 1, 'Forjaria Alfa', 55, 35, '635012345110', '200123456', 'N', 'N', 'N'),
  (2, 1, 'Armazém Isento', 55, 35, 'Isento', NULL, 'N', 'N', 'N'),
  (3, 1, 'Usina Norte', 55, 31, '0623456780012', NULL, 'S', 'N', 'N');
INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro) VALUES (1, 1);
INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda) VALUES (1, 1, 1), (1, 1, 3), (1, 1, 5), (1, 3, 1);
INSERT INTO VD_Status_Pedido (ID_Status_Pedido_Venda, Descr_Status_Pedido_Venda) VALUES
  (1, 'Não Finalizado'), (2, 'Aguardando Gerência'), (3, 'Aguardando Crédito'), (4, 'Aguardando Diretoria'), (6, 'Reprovado'),
  (9, 'Aprovado');
INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel, Ordem_de_Visualizacao) VALUES
  (1, 'Venda Normal', 'S', 1), (2, 'Troca', 'S', 2), (4, 'Venda Entrega ao Cliente', 'N', 4), (8, 'Transferência', 'S', 8),
  (10, 'Entrega Futura Sem Transferência', 'S', 10);
INSERT INTO VD_Parametro (ID_Empresa, ID_Responsavel_Gerencia, ID_Responsavel_Diretoria, ID_Resp_Aprov_PV_Nao_Disp) VALUES (1, 8, 7, 9);
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (30, 1, '30 DIAS'), (45, 1, '45 DIAS');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
  Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao, Observacoes_PV,
  ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia, Data_Aprovacao_Gerencia, Data_Aprovacao_Credito, ID_Resp_Aprovacao_Diretoria,
  Data_Aprovacao_Diretoria, ID_Tipo_Pedido_Venda, ID_Origem_Compra, Liberado_para_Expedicao) VALUES
  (701, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 1, 30, 2, 1, 'Notas', 1, 8, NULL, NULL, 7, NULL, 1, 1, 'S'),
  (702, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 1, 30, 2, 1, 'Notas', 9, 8, '2024-05-11 08:00:00', '2024-05-11 09:00:00', 7,
   '2024-05-11 10:00:00', 1, 1, 'S'),
  (703, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 1, 30, 2, 1, 'Notas', 6, 8, NULL, NULL, 7, NULL, 1, 1, 'S'),
  (704, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 5, 30, 2, 1, 'Notas', 1, 8, NULL, NULL, 7, NULL, 1, 1, 'S'),
  (705, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 1, 30, 2, 1, 'Notas', 3, 8, NULL, NULL, 7, NULL, 1, 1, 'S'),
  (706, 1, 1, 1, 7, 1, '2024-05-10 09:00:00', 1, 30, 2, 1, 'Notas', 2, 8, NULL, NULL, 7, NULL, 1, 1, 'S');
)");

// Base of all the tests below. GoogleTest builds a fresh fixture object for each test or parameter
// case, so `session` is loaded again from the SQL and a change made to order 701 in one test is
// not seen by the next.
class EdicaoPedido : public ::testing::Test {
protected:
    // Grants the right to the window and no behaviour numbers. A test that needs one calls
    // `grant({}, {n})` in its own body, which is why `AlteracaoRecusada` still sees order 702
    // refused.
    EdicaoPedido() : session(kEdicaoPedidoFixture, 1, 1) { session.server.grant({"VD_Pedido_Venda"}); }

    // The order number has to be in place before `showWindow`. The caller owns the window: held in
    // a local, it is destroyed at the end of the test body, before the fixture's `session` whose
    // main window it was built on. Passing 0 opens the window without an existing order, as the
    // new order test does.
    std::unique_ptr<TfrmVD_Pedido_Venda> abrirPedido(int pedido)
    {
        auto w = std::make_unique<TfrmVD_Pedido_Venda>(&session.main());
        w->ID_Pedido_Venda_Inicial = pedido;
        showWindow(w.get());
        return w;
    }

    // Writes straight to the dataset and goes past the pickers and their buttons, so a test can
    // reach a combination that the controls would not offer. What a picker does besides writing
    // the value has to be set up by the test itself.
    void definir(TfrmVD_Pedido_Venda &w, const char *coluna, qint64 valor)
    {
        w.cdsVD_Pedido.fieldByName(QString::fromLatin1(coluna))->setAsInteger(valor);
    }

    // Returns the recorded commands whose root element is `nome`, in the order in which they were
    // sent. The closing bracket is part of the compared prefix, so a name that merely begins with
    // `nome` does not match.
    QStringList comandos(const char *nome)
    {
        QStringList r;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1Char('<') + QLatin1String(nome) + QLatin1Char('>')))
                r << c;
        return r;
    }

    // Declared first, so it is built before `messages` and `modals` and destroyed after them.
    ClientSession session;
    Messages messages;
    Modals modals;
};

struct CasoAlteracao {
    int pedido;
    const char *mensagem;
};

// `WithParamInterface` adds `GetParam` to the existing fixture, so the `TEST_F` tests and the
// parameterised ones share one setup and the same helpers.
class AlteracaoRecusada : public EdicaoPedido, public ::testing::WithParamInterface<CasoAlteracao> {};

// One refused confirmation: the values written over the header of order 701 and the message they
// must cause. `nome` becomes part of the test's name, so it must be unique in the table and hold
// just letters, digits and underscores, as GoogleTest requires.
struct CasoConfirmacao {
    const char *nome;
    // Order 701 starts with 1 in all four of these fields, so a value other than 1 is what the
    // case changes. The customer stays 1, therefore `entrega` 2 makes the operation triangular.
    int tipo, entrega, destino, origem;
    const char *mensagem;
};

class ConfirmacaoRecusada : public EdicaoPedido, public ::testing::WithParamInterface<CasoConfirmacao> {};

} // namespace

TEST_P(AlteracaoRecusada, PeloStatusEPeloEmissor)
{
    const CasoAlteracao &c = GetParam();
    auto w = abrirPedido(c.pedido);
    // The expectation is registered before the click because the message appears while the click
    // is still being handled. The same order holds for the modal windows further down.
    messages.expect(Information, QString::fromUtf8(c.mensagem));
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
}

// Order 703 has status 6, which is neither not finalised nor approved, so the general text of
// order 705 would fit it too. Its own text shows that reproved orders are told apart first. Order
// 704 has the editable status 1 and is refused for its issuer, user 5. Order 702 is refused
// because neither behaviour 53 nor 13 is granted here; other tests grant them and get in.
INSTANTIATE_TEST_SUITE_P(
    EdicaoPedido, AlteracaoRecusada,
    ::testing::Values(CasoAlteracao{703, "Pedido de Venda em status que impede alteração!"},
                      CasoAlteracao{702, "Usuário não possui acesso para alterar Pedidos de Venda já Aprovados!"},
                      CasoAlteracao{704, "Somente o responsável pela inclusão pode modificar um PV Não Finalizado!"},
                      CasoAlteracao{705, "Somente é permitida a alteração de Pedidos de Venda que estejam Não Finalizados ou Aprovados!"}));

// An order awaiting management opens for its issuer with most of the header closed. The test
// checks both sides: which controls stay shut, and that a changed note is really saved without
// moving the order out of status 2.
TEST_F(EdicaoPedido, Status2PeloEmissor_SoOAprovadorDaGerenciaEOsTextos)
{
    auto w = abrirPedido(706);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    EXPECT_TRUE(w->btnSelecionarRespAprovGerencia->isEnabled());
    // Naming the element type converts each pointer to `QWidget *`, so controls of different
    // classes fit in one list. The object name is streamed so that a failure tells which control
    // was left open.
    for (QWidget *fechado : std::initializer_list<QWidget *>{w->btnTipo_Pedido, w->btnProcurar_Cliente, w->btnProcurar_Cliente_Entrega,
                                                             w->btn_Procura_Condicao_Pagamento, w->btnSelecionarRespAprovDiretoria,
                                                             w->ckboxLiberado_Expedicao})
        EXPECT_FALSE(fechado->isEnabled()) << fechado->objectName().toStdString();
    EXPECT_TRUE(w->dbedObservacoes_PV->isEnabled());
    w->cdsVD_Pedido.fieldByName("Observacoes_PV")->setAsString("Entregar a tarde");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(session.server.value("SELECT Observacoes_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 706"), "Entregar a tarde");
    // The status is read from the database, not from the window, to prove that saving the note
    // neither advanced nor restarted the approval.
    EXPECT_EQ(session.server.value("SELECT ID_Status_Pedido_Venda FROM VD_Pedido WHERE ID_Pedido_Venda = 706"), "2");
}

// Starts from a valid order, overwrites four header fields and confirms. A refusal must leave the
// window in editing, so that the user can correct the data, with neither an apply nor the
// follow-up command sent.
TEST_P(ConfirmacaoRecusada, NadaEnviadoAoServidor)
{
    const CasoConfirmacao &c = GetParam();
    auto w = abrirPedido(701);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    definir(*w, "ID_Tipo_Pedido_Venda", c.tipo);
    definir(*w, "ID_Terceiro_Entrega", c.entrega);
    definir(*w, "ID_Destino_Venda", c.destino);
    definir(*w, "ID_Origem_Compra", c.origem);
    // Opening the order and entering edit mode may already have talked to the server. Clearing the
    // records here makes the empty checks below speak of the confirmation alone.
    session.server.clearRecords();
    messages.expect(Information, QString::fromUtf8(c.mensagem));
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(session.server.applies().empty());
    EXPECT_TRUE(comandos("atualizar_expedicao").isEmpty());
}

// The order of the checks matters in the first case: delivery party 2 is also exempt, so type 10
// with delivery 2 breaks two rules and the future delivery text must win. With type 1 the same
// party gets as far as the registration check, where the stored text is "Isento" in mixed case.
// The exchange case is refused because the order's SQL row gives no `ID_Troca`. The last two cases
// pair type 8 with destination 3, and origin 3 with destination 5.
INSTANTIATE_TEST_SUITE_P(
    EdicaoPedido, ConfirmacaoRecusada,
    ::testing::Values(
        CasoConfirmacao{"Triangular_EntregaFutura", 10, 2, 1, 1,
                        "Tipos de Pedidos de Venda de Entrega Futura não podem estar vinculados a Operações Triangulares !"},
        CasoConfirmacao{"Triangular_EntregaIsenta", 1, 2, 1, 1, "Em operações triangulares o terceiro de entrega deve possuir Inscrição Estadual!"},
        CasoConfirmacao{"TrocaSemOperacao", 2, 1, 1, 1, "Uma Operação de Troca deve ser Informada!"},
        CasoConfirmacao{"Transferencia_Destino3", 8, 1, 3, 1, "Pedidos de Transferência aceitam somente \"Industrialização\" como Destino Venda"},
        CasoConfirmacao{"Importado_Destino5", 1, 1, 5, 3, "Não é permitido aplicar Materiais Importados para este Destino da Venda!"}),
    [](const auto &info) { return std::string(info.param.nome); });

// Picks two types in a row in one edit, so the second choice also has to undo what the first one
// did: the payment condition is closed by type 8 and must be open and required again after type 4.
TEST_F(EdicaoPedido, Tipo8LimpaACondicao_Tipo4CopiaOCliente_TipoNaoDisponivelPoeOAprovador)
{
    session.server.grant({}, {76});
    auto w = abrirPedido(701);
    click(w.get(), "btnAlterar");
    // `linha` is a row of the list as displayed, not a type number. `Ordem_de_Visualizacao` sorts
    // the types as 1, 2, 4, 8, 10, so row 3 is type 8 and row 2 is type 4. This counts type 4
    // although it is marked not available; a list without it would shift type 8 to row 2.
    const auto escolherTipo = [&](int linha) {
        modals.expect<TfrmProcura_Generica>("frmProcura_Generica", [linha](TfrmProcura_Generica &p) {
            EXPECT_EQ(p.windowTitle(), QStringLiteral("Tipo de Pedido"));
            doubleClick(p.TreeCond_Pagto, p.TreeCond_Pagto->model()->index(linha, 0));
        });
        click(w.get(), "btnTipo_Pedido");
        modals.verify();
    };
    escolherTipo(3); // 8, by the order of display
    EXPECT_EQ(w->Campo_Pedido("ID_Tipo_Pedido_Venda"), 8);
    EXPECT_TRUE(w->cdsVD_Pedido.fieldByName("ID_Condicao_Pagamento")->isNull());
    // The requirement has to go together with the value: a required field left null would keep the
    // order from being posted.
    EXPECT_FALSE(w->cdsVD_Pedido.fieldByName("ID_Condicao_Pagamento")->required());
    EXPECT_FALSE(w->btn_Procura_Condicao_Pagamento->isEnabled());

    // Order 701 is already delivered to customer 1. Moving the delivery to 2 first makes the copy
    // done by type 4 visible; otherwise the check for 1 would pass without any copy.
    definir(*w, "ID_Terceiro_Entrega", 2);
    escolherTipo(2); // 4: not available, delivered to the customer
    EXPECT_EQ(w->Campo_Pedido("ID_Terceiro_Entrega"), 1);
    EXPECT_FALSE(w->btnProcurar_Cliente_Entrega->isEnabled());
    // The order came with director 7. The 9 is `ID_Resp_Aprov_PV_Nao_Disp` of `VD_Parametro`, put
    // in because type 4 is marked 'N'.
    EXPECT_EQ(w->Campo_Pedido("ID_Resp_Aprovacao_Diretoria"), 9);
    EXPECT_TRUE(w->btn_Procura_Condicao_Pagamento->isEnabled());
    EXPECT_TRUE(w->cdsVD_Pedido.fieldByName("ID_Condicao_Pagamento")->required());
}

TEST_F(EdicaoPedido, Destino5SemSuframa_VoltaPara1)
{
    // Customer 3 has a null SUFRAMA number. Customer and delivery party are changed together, so
    // the order does not become a triangular operation on the side.
    session.server.exec("UPDATE VD_Pedido SET ID_Terceiro = 3, ID_Terceiro_Entrega = 3 WHERE ID_Pedido_Venda = 701;");
    auto w = abrirPedido(701);
    click(w.get(), "btnAlterar");
    messages.expect(Information, "Cliente selecionado não possui Número de Inscrição no SUFRAMA!");
    definir(*w, "ID_Destino_Venda", 5);
    // The value was written to the dataset and not chosen in the lookup control, so the test calls
    // the control's change handler itself. That handler gives the message and puts the destination
    // back.
    w->dblkpID_Destino_VendaChange();
    messages.verify();
    EXPECT_EQ(w->Campo_Pedido("ID_Destino_Venda"), 1);
}

TEST_F(EdicaoPedido, Cliente_SemFichaTecnica_PerguntaEAbreAFicha)
{
    // Substitute windows registered under the class names by which the order window opens them.
    // They carry data as dynamic properties: the test reads what the order window passed in and
    // sets what it will read back. Both must stay alive until the last click.
    JanelaSubstituta procura(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    JanelaSubstituta ficha(QStringLiteral("TfrmVD_Ficha_Tecnica_Cliente"));
    auto w = abrirPedido(701);
    click(w.get(), "btnAlterar");
    // The inner handler captures by copy on purpose. It runs at the later click, when `escolher`
    // has already returned and its parameters `terceiro` and `nome` no longer exist; a capture by
    // reference would dangle.
    const auto escolher = [&](int terceiro, const char *nome) {
        modals.expect("TfrmProcura_Terceiro_Grid", [=](QWidget &j) {
            // The 7 is the representative of order 701, handed to the picker as a suggestion.
            EXPECT_EQ(Propriedades_Recebidas(j, {"Filtra_SUFRAMA", "Obrigatorio_Filtro_Por_CNPJ", "ID_Representante_Sugerido"}),
                      QStringList({"Filtra_SUFRAMA=false", "Obrigatorio_Filtro_Por_CNPJ=true", "ID_Representante_Sugerido=7"}));
            j.setProperty("ID_Terceiro_Selecionado", terceiro);
            j.setProperty("ID_Terceiro_Entrega_Selecionado", 0);
            j.setProperty("Nome_Fantasia_Terceiro_Selecionado", QString::fromUtf8(nome));
            accept(j);
        });
    };
    // No sheet: "No" keeps the customer.
    escolher(3, "Usina Norte");
    messages.expect(Confirmation,
                    "Esse cliente não possui Ficha Técnica. Para continuar, será necessário cadastrar uma.\rDeseja cadastrar agora ?",
                    Answer::No);
    click(w.get(), "btnProcurar_Cliente");
    messages.verify();
    EXPECT_EQ(w->Campo_Pedido("ID_Terceiro"), 1);
    EXPECT_EQ(w->lbCliente->text(), "Cliente de Programação (Nome Fantasia)");
    // "Yes" opens the sheet; the sheet saved there lets the customer in.
    escolher(3, "Usina Norte");
    messages.expect(Confirmation,
                    "Esse cliente não possui Ficha Técnica. Para continuar, será necessário cadastrar uma.\rDeseja cadastrar agora ?",
                    Answer::Yes);
    modals.expect("TfrmVD_Ficha_Tecnica_Cliente", [&](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Terceiro"}), QStringList({"ID_Terceiro=3"}));
        // Writes the row while the sheet window is still open, as a save there would, so it exists
        // by the time the order window goes on with the customer. Capturing by reference is fine
        // here because the click happens in this same scope.
        session.server.exec("INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro) VALUES (1, 3);");
        accept(j);
    });
    click(w.get(), "btnProcurar_Cliente");
    messages.verify();
    modals.verify();
    EXPECT_EQ(w->Campo_Pedido("ID_Terceiro"), 3);
    EXPECT_EQ(w->edtTerceiro->text(), "Usina Norte");
    // Looks for the command in the list and does not compare the whole list, since customer 3 is
    // picked twice and the number of checks sent is not what this test fixes.
    EXPECT_TRUE(comandos("verificar_existencia_ft_cliente")
                    .contains("<verificar_existencia_ft_cliente><id_terceiro>3</id_terceiro><id_empresa>1</id_empresa>"
                              "</verificar_existencia_ft_cliente>"));
}

// Follows a new order from its defaults to the stored row. The confirmation must send the shipping
// update for the new number and none of the commands that belong to the change of an approved
// order.
TEST_F(EdicaoPedido, NovoPedido_PadroesGravaEMostraPorUltimo_SoAtualizarExpedicao)
{
    auto w = abrirPedido(0);
    click(w.get(), "btnIncluir");
    ASSERT_TRUE(w->Editando());
    EXPECT_EQ(w->Campo_Pedido("ID_Status_Pedido_Venda"), 1);
    EXPECT_EQ(w->Campo_Pedido("ID_Responsavel_Emissao_PV"), 1);
    EXPECT_EQ(w->Campo_Pedido("ID_Responsavel_Frete"), 2);
    EXPECT_EQ(w->Campo_Pedido("ID_Origem_Compra"), 1);
    // Managers 8 and 7 are not typed by the test; they are the two responsible users in the
    // `VD_Parametro` row of company 1.
    EXPECT_EQ(w->Campo_Pedido("ID_Resp_Aprovacao_Gerencia"), 8);
    EXPECT_EQ(w->Campo_Pedido("ID_Resp_Aprovacao_Diretoria"), 7);
    EXPECT_EQ(w->cdsVD_Pedido.fieldByName("Liberado_para_Expedicao")->asString(), "S");
    for (const auto &[coluna, valor] : std::initializer_list<std::pair<const char *, int>>{
             {"ID_Terceiro", 1}, {"ID_Terceiro_Entrega", 1}, {"ID_Representante", 7}, {"ID_Destino_Venda", 1},
             {"ID_Condicao_Pagamento", 30}, {"ID_Tipo_Distribuicao", 2}, {"ID_Tipo_Pedido_Venda", 1}})
        definir(*w, coluna, valor);
    // The default freight was 2, checked above. Writing distribution 2 through the dataset is
    // enough to turn it into 1, so this rule hangs on the field and not on a control.
    EXPECT_EQ(w->Campo_Pedido("ID_Responsavel_Frete"), 1) << "distribution 2: freight by the customer";
    w->cdsVD_Pedido.fieldByName("Observacoes_PV")->setAsString("Novo");
    session.server.clearRecords();
    click(w.get(), "btnconfirmar");
    ASSERT_FALSE(w->Editando());
    // The test sets no order number. The SQL ends at 706, so the highest number is the new order,
    // and the window must show that stored number after the save.
    const QString novo = session.server.value("SELECT MAX(ID_Pedido_Venda) FROM VD_Pedido");
    EXPECT_EQ(QString::number(w->Campo_Pedido("ID_Pedido_Venda")), novo);
    EXPECT_EQ(comandos("atualizar_expedicao"),
              QStringList({"<atualizar_expedicao><id_empresa>1</id_empresa><id_pedido_venda>" + novo + "</id_pedido_venda></atualizar_expedicao>"}));
    EXPECT_TRUE(comandos("alterar_aliquotas_transferencia").isEmpty());
    EXPECT_TRUE(comandos("gravar_alteracao_pedido_venda").isEmpty());
}

namespace {

// One change to approved order 702 and its consequence. `valor` is not used when `coluna` is
// `Observacoes_PV`, because the test writes a fixed text there.
struct CasoAprovado {
    const char *nome;
    const char *coluna;
    int valor;
    int tipoPedido;
    const char *tipoNaoDisponivel; // the order's type made not available first
    const char *niveis;             // the flag elements sent
    int status;                     // the status the server stores
};

class AlteracaoAprovado : public EdicaoPedido, public ::testing::WithParamInterface<CasoAprovado> {};

} // namespace

// Changes one field of an approved order, gives the reason in the modal window and follows the
// result through three places: the command with its level flags, the row in the database and the
// status shown by the window.
TEST_P(AlteracaoAprovado, MotivoAntesDoApply_NiveisPelasMudancas)
{
    const CasoAprovado &c = GetParam();
    // Without this behaviour the edit of order 702 is refused, as `AlteracaoRecusada` shows.
    session.server.grant({}, {53});
    // Runs before the window opens, so type and availability are the order's original state and do
    // not count as changes of this edit. Both types 1 and 8 get the same flag, which covers the
    // old and the new type of the last case.
    session.server.exec(QStringLiteral("UPDATE VD_Tipo_Pedido SET Tipo_Pedido_Venda_Disponivel = '%1' WHERE ID_Tipo_Pedido_Venda IN (1, 8);"
                                       "UPDATE VD_Pedido SET ID_Tipo_Pedido_Venda = %2 WHERE ID_Pedido_Venda = 702;")
                            .arg(QLatin1String(c.tipoNaoDisponivel))
                            .arg(c.tipoPedido));
    auto w = abrirPedido(702);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    if (QLatin1String(c.coluna) == QLatin1String("Observacoes_PV"))
        w->cdsVD_Pedido.fieldByName("Observacoes_PV")->setAsString("Outra nota");
    else
        definir(*w, c.coluna, c.valor);
    // Choosing type 8 in the picker lifts this requirement, as the test of the types shows.
    // `definir` goes past the picker, so the same state is set by hand.
    if (QLatin1String(c.coluna) == QLatin1String("ID_Tipo_Pedido_Venda") && c.valor == 8)
        w->cdsVD_Pedido.fieldByName("ID_Condicao_Pagamento")->setRequired(false);
    session.server.clearRecords();
    modals.expect("TfrmVD_Pedido_Venda_Motivo_Alteracao", [](QWidget &j) {
        typeText(&j, "lbl_Motivo_Alteracao", "Cliente pediu");
        click(&j, "btnSair");
    });
    click(w.get(), "btnconfirmar");
    modals.verify();
    messages.verify();
    ASSERT_FALSE(w->Editando());
    const QStringList gravar = comandos("gravar_alteracao_pedido_venda");
    ASSERT_EQ(gravar.size(), 1);
    // The command is compared from both ends, leaving out the value of `data_alteracao_pv`, which
    // differs from run to run.
    EXPECT_TRUE(gravar[0].startsWith("<gravar_alteracao_pedido_venda><id_pedido_venda>702</id_pedido_venda>"
                                     "<id_resp_alteracao_pv>1</id_resp_alteracao_pv><data_alteracao_pv>"));
    EXPECT_TRUE(gravar[0].endsWith("</data_alteracao_pv><motivo_alteracao_pv>Cliente pediu</motivo_alteracao_pv>"
                                   + QString::fromLatin1(c.niveis) + "</gravar_alteracao_pedido_venda>"))
        << gravar[0].toStdString();
    // The record before the apply, the follow-up after it.
    EXPECT_EQ(comandos("alterar_aliquotas_transferencia"),
              QStringList({"<alterar_aliquotas_transferencia><id_pedido_venda>702</id_pedido_venda></alterar_aliquotas_transferencia>"}));
    EXPECT_EQ(session.server.value("SELECT ID_Status_Pedido_Venda FROM VD_Pedido WHERE ID_Pedido_Venda = 702"), QString::number(c.status));
    EXPECT_EQ(session.server.value("SELECT Motivo_Alteracao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 702"), "Cliente pediu");
    EXPECT_EQ(session.server.value("SELECT ID_Resp_Alteracao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 702"), "1");
    EXPECT_EQ(w->Campo_Pedido("ID_Status_Pedido_Venda"), c.status) << "shown as the server stored it";
}

// The flags follow from what changed. A note alone asks for no new approval and the order stays 9.
// Condition 30 to 45 on a type 8 order sends the management flag and gives 2. Customer 1 to 3 on a
// type marked 'N' sends the director flag and gives 4. Type 1 to 8 sends both flags, and the
// status is 2: management comes first when both levels are needed.
INSTANTIATE_TEST_SUITE_P(
    EdicaoPedido, AlteracaoAprovado,
    ::testing::Values(
        CasoAprovado{"SoNotas", "Observacoes_PV", 0, 1, "S", "", 9},
        CasoAprovado{"CondicaoTipo8", "ID_Condicao_Pagamento", 45, 8, "S",
                     "<sera_necessario_refazer_aprovacao_do_nivel_gerencia>-1</sera_necessario_refazer_aprovacao_do_nivel_gerencia>", 2},
        CasoAprovado{"ClienteTipoNaoDisponivel", "ID_Terceiro", 3, 1, "N",
                     "<sera_necessario_refazer_aprovacao_do_nivel_diretoria>-1</sera_necessario_refazer_aprovacao_do_nivel_diretoria>", 4},
        CasoAprovado{"Tipo", "ID_Tipo_Pedido_Venda", 8, 1, "S",
                     "<sera_necessario_refazer_aprovacao_do_nivel_gerencia>-1</sera_necessario_refazer_aprovacao_do_nivel_gerencia>"
                     "<sera_necessario_refazer_aprovacao_do_nivel_diretoria>-1</sera_necessario_refazer_aprovacao_do_nivel_diretoria>",
                     2}),
    [](const auto &info) { return std::string(info.param.nome); });

// Sends the update straight through the connection, without the window, so no change record comes
// before it. This shows that the server itself enforces the reason and does not rely on the client
// asking for it, even with behaviour 53 granted.
TEST_F(EdicaoPedido, AprovadoSemRegistroRetido_OServidorRecusaENadaMuda)
{
    session.server.grant({}, {53});
    // The delta carries the key that finds the row, 702, and apart from it the new value of the
    // one changed column.
    vx::ApplyRequest r{QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido"), 0,
                       {{vx::DeltaAction::Update, {{QStringLiteral("ID_Pedido_Venda"), vx::Value(702)}},
                         {{QStringLiteral("Observacoes_PV"), vx::Value("Sem motivo")}}}}};
    const vx::ApplyResult res = session.server.connection().apply(r);
    ASSERT_EQ(res.errors.size(), 1u);
    EXPECT_EQ(res.errors[0].message,
              "Pedido de Venda Aprovado: a alteração só é gravada com o seu motivo registrado. Confirme a alteração novamente.");
    EXPECT_EQ(session.server.value("SELECT Observacoes_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 702"), "Notas");
}

TEST_F(EdicaoPedido, Excluir_SoNaoFinalizadoPeloEmissor_ForaDaEdicao_ComOsItens)
{
    // The SQL has no items. This one gives the final count something to lose; without it the check
    // for 0 would pass even if items were left behind.
    session.server.exec("INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Status_Pedido_Item) VALUES (701, 1, 1);");
    {
        // Each refused order lives in its own block, so its window is destroyed before the next
        // one opens.
        auto outro = abrirPedido(704);
        messages.expect(Information, "Somente o responsável pela inclusão pode excluir o Pedido de Venda!");
        click(outro.get(), "btnExcluir");
        messages.verify();
    }
    {
        auto aprovado = abrirPedido(702);
        messages.expect(Information, "Somente é permitida a exclusão de Pedidos de Venda que estejam Não Finalizados!");
        click(aprovado.get(), "btnExcluir");
        messages.verify();
    }
    auto w = abrirPedido(701);
    click(w.get(), "btnAlterar");
    messages.expect(Information, "O PV somente pode ser excluído se não estiver em edição!");
    // Calls the handler directly, so the check inside it is tested whatever the state of the
    // button during an edit.
    w->btnExcluirClick();
    messages.verify();
    click(w.get(), "btnCancelar");
    ASSERT_FALSE(w->Editando());
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    // Three numbers are asked for and two must be left: 701 is gone, and the refused attempts on
    // 702 and 704 deleted nothing.
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM VD_Pedido WHERE ID_Pedido_Venda IN (701, 702, 704)"), "2");
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 701"), "0");
}

// With 13 and not 53 the approved order opens, but just the release to shipping can be switched
// among the controls checked here. The change still needs a reason.
TEST_F(EdicaoPedido, AprovadoComComportamento13_SoLiberacaoParaExpedicao)
{
    session.server.grant({}, {13});
    auto w = abrirPedido(702);
    // The click below toggles the box, so it ends in "N" only if the order started released.
    ASSERT_TRUE(w->ckboxLiberado_Expedicao->isChecked());
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    EXPECT_TRUE(w->ckboxLiberado_Expedicao->isEnabled());
    for (QWidget *fechado : std::initializer_list<QWidget *>{w->btnTipo_Pedido, w->btnProcurar_Cliente, w->btn_Procura_Condicao_Pagamento,
                                                             w->btnSelecionarRespAprovGerencia})
        EXPECT_FALSE(fechado->isEnabled()) << fechado->objectName().toStdString();
    click(w.get(), "ckboxLiberado_Expedicao");
    EXPECT_EQ(w->cdsVD_Pedido.fieldByName("Liberado_para_Expedicao")->asString(), "N");
    modals.expect("TfrmVD_Pedido_Venda_Motivo_Alteracao", [](QWidget &j) {
        typeText(&j, "lbl_Motivo_Alteracao", "Aguardar pagamento");
        click(&j, "btnSair");
    });
    click(w.get(), "btnconfirmar");
    modals.verify();
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(session.server.value("SELECT Liberado_para_Expedicao FROM VD_Pedido WHERE ID_Pedido_Venda = 702"), "N");
    // Withdrawing the release sends the order through no approval again: it stays 9 although the
    // reason is recorded.
    EXPECT_EQ(session.server.value("SELECT ID_Status_Pedido_Venda FROM VD_Pedido WHERE ID_Pedido_Venda = 702"), "9");
    EXPECT_EQ(session.server.value("SELECT Motivo_Alteracao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 702"), "Aguardar pagamento");
}

TEST_F(EdicaoPedido, Troca_SemClienteRecusada_EscolhidaAparece)
{
    JanelaSubstituta troca(QStringLiteral("TfrmProcura_Troca_XML"));
    // Type 2 makes the exchange button visible, and the null customer brings on the refusal. The
    // customer is filled in afterwards within the same edit, to show that the button then works.
    session.server.exec("UPDATE VD_Pedido SET ID_Tipo_Pedido_Venda = 2, ID_Terceiro = NULL WHERE ID_Pedido_Venda = 701;");
    auto w = abrirPedido(701);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->btn_Procura_Troca->isVisible());
    messages.expect(Information, "Deve Indicar um Cliente!");
    click(w.get(), "btn_Procura_Troca");
    messages.verify();
    definir(*w, "ID_Terceiro", 1);
    modals.expect("TfrmProcura_Troca_XML", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Terceiro", "ID_Status_Troca"}), QStringList({"ID_Terceiro=1", "ID_Status_Troca=1"}));
        j.setProperty("ID_Troca_Selecionada", 4);
        j.setProperty("Descricao_Troca_Selecionada", QStringLiteral("Troca de bobinas"));
        accept(j);
    });
    click(w.get(), "btn_Procura_Troca");
    modals.verify();
    EXPECT_EQ(w->Campo_Pedido("ID_Troca"), 4);
    // No exchange is inserted in this test's data, so the text shown can come only from the
    // description property that the picker handed back.
    EXPECT_EQ(w->edtTroca->text(), "Troca de bobinas");
}
